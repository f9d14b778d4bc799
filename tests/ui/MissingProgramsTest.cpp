// A catalog written on another machine: one program pointed to its place here finds the others in
// the same folders; the change is either kept in this machine's own file (the catalog's bytes
// untouched, the entries no longer ghosted, runs use the places here) or written into the catalog.
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include "core/CatalogFile.h"
#include "core/PathMap.h"
#include "helpers/FakeDialogs.h"
#include "helpers/MainWindowKit.h"
#include "ui/EntryList.h"
#include "ui/LibraryStore.h"
#include "ui/MainWindow.h"
#include "ui/MissingPrograms.h"

class MissingProgramsTest : public QObject {
    Q_OBJECT

    FakeDialogs dialogs_;
    ModalHelpers modals_;

    // Keen and Doom under C:\GAMES\ on the other machine, under dos/ (other letter case) here;
    // Other nowhere.
    static Catalog writeCatalog(TestFolder& folder) {
        folder.makeFolder(QStringLiteral("DOSBox"));
        folder.writeRaw(QStringLiteral("DOSBox/dosbox.conf"), "[autoexec]\r\n");
        folder.makeFile(QStringLiteral("DOSBox/dosbox"));
        folder.makeFolder(QStringLiteral("dos/keen"));
        folder.makeFolder(QStringLiteral("dos/doom"));
        folder.makeFile(QStringLiteral("dos/keen/keen1.exe"));
        folder.makeFile(QStringLiteral("dos/doom/DOOM.EXE"));
        folder.makeFile(QStringLiteral("dos/doom/doom.txt"));
        folder.writeSettings({"DOSBoxFolder=" + folder.path(QStringLiteral("DOSBox"))});
        Catalog catalog;
        catalog.groups = {"Games"};
        catalog.entries = {makeEntry("Keen", 0, "C:\\GAMES\\KEEN\\KEEN1.EXE"),
                           makeEntry("Doom", 0, "C:\\GAMES\\DOOM\\DOOM.EXE"),
                           makeEntry("Other", 0, "D:\\X\\OTHER.EXE")};
        CatalogEntry doom = catalog.entries[1];
        doom.userManual = "C:\\GAMES\\DOOM\\DOOM.TXT";
        catalog.entries.Replace(1, doom);
        folder.writeCatalogFile(catalog);
        return catalog;
    }

    static bool ghosted(MainWindow& window, const std::string& name) {
        return window.entryList().listItemGhosted(window.entryList().findListItem(name));
    }

    // Opens Find Missing Programs, points Keen to its place and presses the button named.
    void pointKeenAndPress(MainWindow& window, TestFolder& folder, const char* button) {
        dialogs_.queueOpenFile(folder.path(QStringLiteral("dos/keen/keen1.exe")));
        whenModalOpens<MissingProgramsDialog>(modals_, [button](MissingProgramsDialog& dialog) {
            QCOMPARE(dialog.programList->topLevelItemCount(), 3);
            dialog.programList->setCurrentItem(dialog.programList->topLevelItem(0));
            dialog.pointButton->click();
            QVERIFY2(dialog.changeLabel->text().contains(QStringLiteral("2 of 3 missing programs are found")),
                     qPrintable(dialog.changeLabel->text()));
            QVERIFY(dialog.programList->topLevelItem(2)->text(2).isEmpty());  // Other: not found
            (std::string(button) == "map" ? dialog.mapButton : dialog.rewriteButton)->click();
        });
        TRIGGER_ACTION(window, "findMissingAction");
    }

private slots:
    void init() {
        dialogs_.clear();
        modals_.settle();
    }
    void cleanup() { verifyDialogsSettled(dialogs_, modals_); }

    void keptForThisMachine() {
        TestFolder folder;
        writeCatalog(folder);
        const std::string catalogBefore = readFileBytes(folder.bytes(QStringLiteral("apps.txt")));
        {
            MainWindow window(folder.locations());
            QVERIFY(ghosted(window, "Keen") && ghosted(window, "Doom"));
            pointKeenAndPress(window, folder, "map");
            QVERIFY(!ghosted(window, "Keen") && !ghosted(window, "Doom") && ghosted(window, "Other"));
        }
        // The catalog is as it was; this machine's file holds the change, and the next start reads it.
        QCOMPARE(readFileBytes(folder.bytes(QStringLiteral("apps.txt"))), catalogBefore);
        const std::string mapFile =
            PathMapFilePath(folder.bytes(QStringLiteral("apps.txt")), LibraryStore::machineName());
        QCOMPARE(readFileBytes(mapFile), "[paths]\r\nfrom1=C:\\GAMES\\\r\nto1=" + folder.bytes(QStringLiteral("dos/")) + "\r\n");
        MainWindow again(folder.locations());
        QVERIFY(!ghosted(again, "Doom") && ghosted(again, "Other"));
    }

    void rewrittenInTheCatalog() {
        TestFolder folder;
        writeCatalog(folder);
        MainWindow window(folder.locations());
        pointKeenAndPress(window, folder, "rewrite");
        Catalog back;
        QCOMPARE(ReadCatalog(folder.bytes(QStringLiteral("apps.txt")), back), CatalogReadResult::Complete);
        QCOMPARE(back.entries[0].pathToExecutable, folder.bytes(QStringLiteral("dos/keen/keen1.exe")));
        QCOMPARE(back.entries[1].pathToExecutable, folder.bytes(QStringLiteral("dos/doom/DOOM.EXE")));
        QCOMPARE(back.entries[1].userManual, folder.bytes(QStringLiteral("dos/doom/doom.txt")));
        QCOMPARE(back.entries[2].pathToExecutable, std::string("D:\\X\\OTHER.EXE"));
        QVERIFY(!ghosted(window, "Doom"));
    }
};

QTEST_MAIN(MissingProgramsTest)
#include "MissingProgramsTest.moc"
