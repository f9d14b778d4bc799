// Each run of an entry that changed a file in the folders it mounts leaves a snapshot of its saved
// games; Saved Games lists them and puts one back, but not while the entry runs.
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTreeWidget>
#include <filesystem>
#include <fstream>

#include "core/EntryFolder.h"
#include "core/ProcessInterfaces.h"
#include "core/SaveSnapshots.h"
#include "helpers/FakeDialogs.h"
#include "helpers/MainWindowKit.h"
#include "shell/ProcessSpawn.h"
#include "ui/MainWindow.h"
#include "ui/PlayRecorder.h"
#include "ui/ProgramRunner.h"
#include "ui/SavedGames.h"
#include "ui/SavedGamesDialog.h"

namespace {

// In place of DOSBox: a shell that writes the game's save file, then stays a moment.
void saveOnRun(StandInStarter& starter, const std::string& saveFile, const std::string& bytes) {
    starter.program = "/bin/sh";
    starter.arguments = {"-c", "printf '%s' \"$1\" > \"$2\"; sleep 0.6", "sh", bytes, saveFile};
}

}  // namespace

class SavedGamesTest : public QObject {
    Q_OBJECT

    FakeDialogs dialogs_;
    ModalHelpers modals_;

private slots:
    void init() {
        dialogs_.clear();
        modals_.settle();
    }
    void cleanup() { verifyDialogsSettled(dialogs_, modals_); }

    void runsLeaveSnapshotsThatRestore() {
        TestFolder folder;
        folder.makeFolder(QStringLiteral("DOSBox"));
        folder.writeRaw(QStringLiteral("DOSBox/dosbox.conf"), "[autoexec]\r\n");
        folder.makeFile(QStringLiteral("DOSBox/dosbox"));
        folder.makeFolder(QStringLiteral("KEEN"));
        folder.writeSettings({"DOSBoxFolder=" + folder.path(QStringLiteral("DOSBox"))});
        const std::string program = folder.bytes(QStringLiteral("KEEN/KEEN1.EXE"));
        Catalog catalog;
        catalog.groups = {"Games"};
        catalog.entries = {makeEntry("Keen", 0, program)};
        folder.writeCatalogFile(catalog);
        MainWindow window(folder.locations());
        StandInStarter starter;
        const std::string saveFile = folder.bytes(QStringLiteral("KEEN/SAVEGAM0.CK1"));
        window.programRunner().setDetachedStarter(&starter);
        window.entryList().selectRow(0);
        const std::string entryFolder = EntryFolderFor(folder.bytes(QStringLiteral("apps.txt")), "Keen", program);
        QSignalSpy done(&window.savedGames(), &SavedGames::snapshotDone);

        saveOnRun(starter, saveFile, "level 1");
        TRIGGER_ACTION(window, "runAction");

        QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, 10000);
        QCOMPARE(ListSnapshots(entryFolder).size(), std::size_t(1));

        // While the entry runs, Restore is refused and nothing is written.
        saveOnRun(starter, saveFile, "level 2 of 3");
        TRIGGER_ACTION(window, "runAction");
        QVERIFY(!window.playRecorder().runningKeys().empty());
        dialogs_.queueMessage(QMessageBox::Ok);
        whenModalOpens<SavedGamesDialog>(modals_, [](SavedGamesDialog& dialog) {
            QCOMPARE(dialog.snapshotList->topLevelItemCount(), 1);
            dialog.restoreButton->click();
            dialog.reject();
        });
        TRIGGER_ACTION(window, "savedGamesAction");
        QVERIFY(dialogs_.calls.size() == 1 && dialogs_.calls[0].text.contains(QStringLiteral("is running")));
        dialogs_.clear();
        QTRY_COMPARE_WITH_TIMEOUT(done.count(), 2, 10000);
        QCOMPARE(readFileBytes(saveFile), std::string("level 2 of 3"));

        // Both runs are listed, newest first; the first one's bytes come back.
        dialogs_.queueMessage(QMessageBox::Yes);
        dialogs_.queueMessage(QMessageBox::Ok);
        whenModalOpens<SavedGamesDialog>(modals_, [](SavedGamesDialog& dialog) {
            QCOMPARE(dialog.snapshotList->topLevelItemCount(), 2);
            QVERIFY(dialog.storeSizeLabel->text().startsWith(QStringLiteral("All saved games: ")));
            dialog.snapshotList->setCurrentItem(dialog.snapshotList->topLevelItem(1));
            dialog.restoreButton->click();
            // The replaced files are a snapshot of their own, listed at once.
            QCOMPARE(dialog.snapshotList->topLevelItemCount(), 3);
            dialog.reject();
        });
        TRIGGER_ACTION(window, "savedGamesAction");
        QCOMPARE(readFileBytes(saveFile), std::string("level 1"));
        QCOMPARE(dialogs_.calls.size(), 2);
        QVERIFY(dialogs_.calls[1].text.startsWith(QStringLiteral("1 file was restored.")));
    }
};

QTEST_MAIN(SavedGamesTest)
#include "SavedGamesTest.moc"
