// Every command that changes the catalog writes it at once; a catalog read only in part is never
// written; an untrimmed group name survives Edit Entry; a termination signal closes an open modal
// dialog as cancelled and runs the shut-down sequence.
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <csignal>
#include <functional>

#include "core/CatalogFile.h"
#include "core/ProgramScan.h"
#include "helpers/FakeDialogs.h"
#include "helpers/MainWindowKit.h"
#include "shell/TerminationSignals.h"
#include "ui/EntryDialog.h"
#include "ui/GroupTabBar.h"
#include "ui/MainWindow.h"
#include "ui/ProgramEnd.h"

namespace {

bool sameCatalog(const Catalog& a, const Catalog& b) { return a.groups == b.groups && a.entries == b.entries; }

Catalog readBack(const TestFolder& folder) {
    Catalog catalog;
    ReadCatalog(folder.bytes(QStringLiteral("apps.txt")), catalog);
    return catalog;
}

// Games: Keen; Tools: Editor. The list shows Games.
Catalog startingCatalog(const TestFolder& folder) {
    Catalog catalog;
    catalog.groups = {"Games", "Tools"};
    const std::string exe = folder.bytes(QStringLiteral("GAME.EXE"));
    catalog.entries = {makeEntry("Keen", 0, exe), makeEntry("Editor", 1, exe)};
    return catalog;
}

}  // namespace

class SaveAsYouGoTest : public QObject {
    Q_OBJECT

    FakeDialogs dialogs_;
    ModalHelpers modals_;

    void whenEntryDialogOpens(std::function<void(EntryDialog&)> act) {
        whenModalOpens<EntryDialog>(modals_, std::move(act));
    }

private slots:
    void init() {
        dialogs_.clear();
        modals_.settle();
    }
    void cleanup() { verifyDialogsSettled(dialogs_, modals_); }

    void everyChangeIsOnDiskAtOnce() {
        struct Command {
            const char* name;
            std::function<void(SaveAsYouGoTest&, MainWindow&, FakeDialogs&, const TestFolder&)> act;
        };
        const Command commands[] = {
            {"add entry",
             [](SaveAsYouGoTest& test, MainWindow& window, FakeDialogs&, const TestFolder& folder) {
                 test.whenEntryDialogOpens([&folder](EntryDialog& dialog) {
                     dialog.nameEdit->setText(QStringLiteral("Doom"));
                     dialog.groupCombo->setEditText(QStringLiteral("Shooters"));
                     dialog.executableEdit->setText(folder.path(QStringLiteral("GAME.EXE")));
                     QTest::mouseClick(dialog.okButton, Qt::LeftButton);
                 });
                 window.entryList().selectRow(-1);
                 findAction(&window, "addEntryAction")->trigger();
             }},
            {"edit entry",
             [](SaveAsYouGoTest& test, MainWindow& window, FakeDialogs&, const TestFolder&) {
                 window.entryList().selectRow(window.entryList().findListItem("Keen"));
                 test.whenEntryDialogOpens([](EntryDialog& dialog) {
                     dialog.parametersEdit->setText(QStringLiteral("/nosound"));
                     QTest::mouseClick(dialog.okButton, Qt::LeftButton);
                 });
                 findAction(&window, "editEntryAction")->trigger();
             }},
            {"delete entry",
             [](SaveAsYouGoTest&, MainWindow& window, FakeDialogs& dialogs, const TestFolder&) {
                 window.entryList().selectRow(window.entryList().findListItem("Keen"));
                 dialogs.queueMessage(QMessageBox::Yes);
                 findAction(&window, "deleteEntryAction")->trigger();
             }},
            {"rename group",
             [](SaveAsYouGoTest&, MainWindow& window, FakeDialogs& dialogs, const TestFolder&) {
                 dialogs.queueInput(QStringLiteral("Arcade"));
                 findAction(&window, "renameGroupAction")->trigger();
             }},
            {"delete group",
             [](SaveAsYouGoTest&, MainWindow& window, FakeDialogs& dialogs, const TestFolder&) {
                 dialogs.queueMessage(QMessageBox::Yes);
                 findAction(&window, "deleteGroupAction")->trigger();
             }},
            {"move group", [](SaveAsYouGoTest&, MainWindow& window, FakeDialogs&, const TestFolder&) { window.onGroupTabMoved(0, 1); }},
            {"delete a filter match of another group",
             [](SaveAsYouGoTest&, MainWindow& window, FakeDialogs& dialogs, const TestFolder&) {
                 QTest::keyClicks(child<QLineEdit>(window, "filterEdit"), QStringLiteral("edit"));
                 window.entryList().selectRow(window.entryList().findListItem("Editor"));
                 dialogs.queueMessage(QMessageBox::Yes);
                 findAction(&window, "deleteEntryAction")->trigger();
             }},
            {"import",
             [](SaveAsYouGoTest&, MainWindow& window, FakeDialogs&, const TestFolder& folder) {
                 ProgramCandidate found;
                 found.name = "Doom";
                 found.executable = folder.bytes(QStringLiteral("GAME.EXE"));
                 window.addImportedEntries("Imported", {found});
             }},
        };
        for (const Command& command : commands) {
            TestFolder folder;
            folder.writeSettings();
            folder.makeFile(QStringLiteral("GAME.EXE"));
            const Catalog before = startingCatalog(folder);
            folder.writeCatalogFile(before);
            MainWindow window(folder.locations());
            command.act(*this, window, dialogs_, folder);
            QVERIFY2(modals_.pending().isEmpty() && !modals_.leftOpen(), command.name);
            modals_.settle();
            verifyDialogsSettled(dialogs_, command.name);
            if (QTest::currentTestFailed()) return;
            QVERIFY2(!sameCatalog(window.catalog(), before), command.name);
            QVERIFY2(sameCatalog(readBack(folder), window.catalog()), command.name);
        }
    }

    void partialCatalogIsNeverWritten() {
        TestFolder folder;
        folder.writeSettings();
        const QByteArray partial("Quorvane-2\r\n1\r\nGames\r\nKeen\r\nK.EXE\r\n\r\n\r\n\r\n\r\nthree\r\n");
        folder.writeRaw(QStringLiteral("apps.txt"), partial);
        {
            MainWindow window(folder.locations());
            QVERIFY(window.catalogReadPartially());
            dialogs_.queueInput(QStringLiteral("Arcade"));
            findAction(&window, "renameGroupAction")->trigger();
            QCOMPARE(folder.readRaw(QStringLiteral("apps.txt")), partial);
        }
        QCOMPARE(folder.readRaw(QStringLiteral("apps.txt")), partial);
    }

    // A group stored with blanks at its ends stays that group when Edit Entry changes nothing.
    void untrimmedGroupSurvivesEdit() {
        TestFolder folder;
        folder.writeSettings();
        folder.makeFile(QStringLiteral("GAME.EXE"));
        Catalog catalog = startingCatalog(folder);
        catalog.groups = {" Games ", "Games"};
        folder.writeCatalogFile(catalog);
        MainWindow window(folder.locations());
        window.entryList().selectRow(window.entryList().findListItem("Keen"));
        whenEntryDialogOpens([](EntryDialog& dialog) { QTest::mouseClick(dialog.okButton, Qt::LeftButton); });
        findAction(&window, "editEntryAction")->trigger();
        QCOMPARE(window.catalog().groups, (std::vector<std::string>{" Games ", "Games"}));
        QCOMPARE(window.catalog().entries[0].groupIndex, 0);
        QCOMPARE(listCaptions(window), std::vector<std::string>{"Keen"});

        // Typed with other blanks, the text is trimmed as ever and names the other group.
        window.entryList().selectRow(window.entryList().findListItem("Keen"));
        whenEntryDialogOpens([](EntryDialog& dialog) {
            dialog.groupCombo->setEditText(QStringLiteral("Games  "));
            QTest::mouseClick(dialog.okButton, Qt::LeftButton);
        });
        findAction(&window, "editEntryAction")->trigger();
        QCOMPARE(window.catalog().entries[0].groupIndex, 1);
        QCOMPARE(window.catalog().groups.size(), std::size_t(2));
    }

    // The untouched group text is found by its exact name like any group text: where an earlier
    // group has that same name, the entry goes to the earlier one, as Add New Entry would put it.
    void untrimmedGroupIsFoundByItsExactName() {
        TestFolder folder;
        folder.writeSettings();
        folder.makeFile(QStringLiteral("GAME.EXE"));
        Catalog catalog;
        catalog.groups = {"Tools", " Games ", " Games "};
        catalog.entries = {makeEntry("Keen", 2, folder.bytes(QStringLiteral("GAME.EXE")))};
        folder.writeCatalogFile(catalog);
        MainWindow window(folder.locations());
        child<GroupTabBar>(window, "groupTabs")->setCurrentIndex(2);
        window.entryList().selectRow(window.entryList().findListItem("Keen"));
        whenEntryDialogOpens([](EntryDialog& dialog) { QTest::mouseClick(dialog.okButton, Qt::LeftButton); });
        findAction(&window, "editEntryAction")->trigger();
        QCOMPARE(window.catalog().groups, (std::vector<std::string>{"Tools", " Games ", " Games "}));
        QCOMPARE(window.catalog().entries[0].groupIndex, 1);
        QCOMPARE(listCaptions(window), std::vector<std::string>{});
    }

    // SIGTERM while a modal dialog is open: the dialog is cancelled, its command ends without a
    // change, the window closes, and the shut-down writes the settings file.
    void terminationClosesDialogsAndWindow() {
        TestFolder folder;
        folder.writeSettings();
        folder.makeFile(QStringLiteral("GAME.EXE"));
        folder.writeCatalogFile(startingCatalog(folder));
        auto window = std::make_unique<MainWindow>(folder.locations());
        window->show();
        TerminationSignals termination;
        connect(&termination, &TerminationSignals::terminationRequested, this,
                [&window] { closeAsCancelled(window.get()); });

        bool dialogRejected = false;
        QTimer::singleShot(0, this, [&] {
            auto* dialog = qobject_cast<EntryDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog != nullptr);
            connect(dialog, &QDialog::rejected, this, [&dialogRejected] { dialogRejected = true; });
            dialog->nameEdit->setText(QStringLiteral("Doom"));
            std::raise(SIGTERM);
        });
        findAction(window.get(), "addEntryAction")->trigger();  // returns once the signal closed the dialog
        QVERIFY(dialogRejected);
        QVERIFY(termination.Received());
        QTRY_VERIFY_WITH_TIMEOUT(!window->isVisible(), 20000);
        QVERIFY(sameCatalog(window->catalog(), startingCatalog(folder)));

        QVERIFY(!folder.readRaw(QStringLiteral("Quorvane.ini")).contains("Width="));
        window.reset();  // destruction runs the shut-down
        QVERIFY(folder.readRaw(QStringLiteral("Quorvane.ini")).contains("Width="));
    }
};

QTEST_MAIN(SaveAsYouGoTest)
#include "SaveAsYouGoTest.moc"
