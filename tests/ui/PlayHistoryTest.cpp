// Every run of an entry lands in its play history: the list marks the entry and the status bar
// names it while it runs, and its end adds one line with its length; a run left going when the
// window closed is taken over at the next start, or recorded as of unknown length.
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <ctime>
#include <filesystem>
#include <fstream>

#include "core/EntryFolder.h"
#include "core/PlayHistory.h"
#include "core/ProcessInterfaces.h"
#include "helpers/MainWindowKit.h"
#include "shell/ProcessSpawn.h"
#include "ui/EntryList.h"
#include "ui/EntryListView.h"
#include "ui/LibraryStore.h"
#include "ui/MainWindow.h"
#include "ui/PlayRecorder.h"
#include "ui/ProgramRunner.h"

class PlayHistoryTest : public QObject {
    Q_OBJECT

private slots:
    void runIsMarkedThenRecorded() {
        TestFolder folder;
        folder.makeFolder(QStringLiteral("DOSBox"));
        folder.writeRaw(QStringLiteral("DOSBox/dosbox.conf"), "[autoexec]\r\n");
        folder.makeFile(QStringLiteral("DOSBox/dosbox"));
        folder.writeSettings({"DOSBoxFolder=" + folder.path(QStringLiteral("DOSBox"))});
        Catalog catalog;
        catalog.groups = {"Games"};
        catalog.entries = {makeEntry("Keen", 0, "/dos/KEEN/KEEN1.EXE")};
        folder.writeCatalogFile(catalog);
        MainWindow window(folder.locations());
        StandInStarter starter;
        starter.program = "/bin/sleep";
        starter.arguments = {"1.2"};
        window.programRunner().setDetachedStarter(&starter);
        window.entryList().selectRow(0);

        const std::int64_t before = static_cast<std::int64_t>(std::time(nullptr));
        TRIGGER_ACTION(window, "runAction");
        QVERIFY(starter.pid > 0);
        auto* running = window.findChild<QLabel*>(QStringLiteral("runningLabel"));
        QVERIFY(running && !running->isHidden());
        QCOMPARE(running->text(), QStringLiteral("Keen is running."));
        QVERIFY(window.entryList().model().isRunning(0));
        const std::string entryFolder = EntryFolderFor(folder.bytes(QStringLiteral("apps.txt")), "Keen", "/dos/KEEN/KEEN1.EXE");
        const std::string machine = LibraryStore::machineName();
        QVERIFY(std::filesystem::exists(RunningFilePath(entryFolder, machine)));

        QTRY_VERIFY_WITH_TIMEOUT(running->isHidden(), 10000);
        QVERIFY(!window.entryList().model().isRunning(0));
        QVERIFY(!std::filesystem::exists(RunningFilePath(entryFolder, machine)));
        const std::vector<PlayRecord> records = PlayRecordsFromBytes(readFileBytes(PlaysFilePath(entryFolder, machine)));
        QCOMPARE(records.size(), std::size_t(1));
        QVERIFY(records[0].start >= before && records[0].start <= before + 2);
        QVERIFY(records[0].seconds && *records[0].seconds >= 1 && *records[0].seconds <= 3);
        QCOMPARE(window.library().entry("Keen", "/dos/KEEN/KEEN1.EXE").plays.timesPlayed, std::int64_t(1));
    }

    // The markers a window left: a process that still runs is watched on; one whose number now
    // names another program (or none) was a run that ended unseen.
    void runsLeftGoingAreTakenOver() {
        TestFolder folder;
        folder.writeSettings();
        const std::string catalogFile = folder.bytes(QStringLiteral("apps.txt"));
        const std::string machine = LibraryStore::machineName();
        const std::string going = EntryFolderFor(catalogFile, "Keen", "/dos/KEEN1.EXE");
        const std::string gone = EntryFolderFor(catalogFile, "Doom", "/dos/DOOM.EXE");
        const DetachedStart sleeper = SpawnDetached("/bin/sleep", {"1"}, "/");
        QVERIFY(sleeper.pid > 0);
        const std::int64_t now = static_cast<std::int64_t>(std::time(nullptr));
        std::error_code ec;
        QVERIFY(BeginRun(going, machine, now, sleeper.pid, ec));
        QVERIFY(BeginRun(gone, machine, now - 7200, sleeper.pid, ec));  // the number's earlier owner

        MainWindow window(folder.locations());
        QSignalSpy taken(&window.playRecorder(), &PlayRecorder::pendingTaken);
        window.afterFirstPaint();
        QVERIFY(taken.wait(10000));  // looked for off the window's thread
        const std::vector<PlayRecord> unseen = PlayRecordsFromBytes(readFileBytes(PlaysFilePath(gone, machine)));
        QCOMPARE(unseen.size(), std::size_t(1));
        QVERIFY(!unseen[0].seconds);
        QCOMPARE(window.playRecorder().runningText(), QStringLiteral("A game is running."));
        QTRY_VERIFY_WITH_TIMEOUT(window.playRecorder().runningText().isEmpty(), 10000);
        const std::vector<PlayRecord> seen = PlayRecordsFromBytes(readFileBytes(PlaysFilePath(going, machine)));
        QCOMPARE(seen.size(), std::size_t(1));
        QVERIFY(seen[0].seconds && *seen[0].seconds <= 3);
    }
};

QTEST_MAIN(PlayHistoryTest)
#include "PlayHistoryTest.moc"
