// Saved games with the real DOSBox: an entry's batch file adds a line to its save file at every
// run and DOSBox closes by itself, so two runs leave two snapshots; Saved Games puts the first
// run's bytes back, and putting back the snapshot of the files it replaced brings the second's.
#include <QAbstractItemView>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTreeWidget>

#include "core/EntryFolder.h"
#include "core/SaveSnapshots.h"
#include "helpers/FakeDialogs.h"
#include "helpers/MainWindowKit.h"
#include "helpers/RealDosbox.h"
#include "shell/Processes.h"
#include "ui/MainWindow.h"
#include "ui/SavedGames.h"
#include "ui/SavedGamesDialog.h"

#ifndef _WIN32
#include "../e2e/ProcessState.h"
#endif

class SavedGamesEndToEndTest : public QObject {
    Q_OBJECT

    FakeDialogs dialogs_;
    ModalHelpers modals_;

private slots:
    void cleanup() { verifyDialogsSettled(dialogs_, modals_); }

    void twoRunsInDosboxAndTheirRestore() {
#ifdef _WIN32
        QSKIP("uses the Linux DOSBox package");
#else
        const QString dosbox = realDosbox();
        if (dosbox.isEmpty()) QSKIP("DOSBox is not installed");

        TestFolder folder;
        QVERIFY(setUpRealDosbox(folder, dosbox));
        folder.makeFolder(QStringLiteral("GAME"));
        folder.writeRaw(QStringLiteral("GAME/SAVE.BAT"), "@ECHO OFF\r\nECHO %1>>SAVE.DAT\r\n");
        const std::string program = folder.bytes(QStringLiteral("GAME/SAVE.BAT"));
        Catalog catalog;
        catalog.groups = {"DOS"};
        catalog.entries = {makeEntry("Saver", 0, program, "level")};
        folder.writeCatalogFile(catalog);
        const std::string entryFolder = EntryFolderFor(folder.bytes(QStringLiteral("apps.txt")), "Saver", program);

        MainWindow window(folder.locations());
        QtDetachedStarter starter;
        window.programRunner().setDetachedStarter(&starter);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        window.entryList().selectRow(0);
        QSignalSpy done(&window.savedGames(), &SavedGames::snapshotDone);

        // DOS may write the name in either case; the file's bytes after each run.
        const auto saveFile = [&folder] {
            for (const QString& name : QDir(folder.path(QStringLiteral("GAME"))).entryList(QDir::Files))
                if (name.compare(QLatin1String("save.dat"), Qt::CaseInsensitive) == 0)
                    return folder.bytes(QStringLiteral("GAME/") + name);
            return std::string();
        };
        std::vector<std::string> saved;
        for (int run = 1; run <= 2; ++run) {
            window.entryList().currentView()->setFocus();
            QTest::keyClick(window.entryList().currentView(), Qt::Key_Return);
            const qint64 pid = starter.LastProcessId();
            QVERIFY(pid > 0);
            QTRY_VERIFY_WITH_TIMEOUT(!ProcessRunning(pid), 60000);
            if (ProcessRunning(pid)) KillProcess(pid);  // never leave our DOSBox behind
            QTRY_COMPARE_WITH_TIMEOUT(done.count(), run, 10000);
            QVERIFY2(!saveFile().empty(), "DOSBox wrote no save file");
            saved.push_back(readFileBytes(saveFile()));
            QCOMPARE(ListSnapshots(entryFolder).size(), std::size_t(run));
        }
        QCOMPARE(saved[0], std::string("level\r\n"));
        QCOMPARE(saved[1], std::string("level\r\nlevel\r\n"));
        QVERIFY(window.statusBar()->currentMessage().isEmpty());  // nothing passed over, nothing failed

        // Restore of the first run's snapshot, then of the one it made of the files it replaced.
        for (int i = 0; i < 2; ++i) {
            dialogs_.queueMessage(QMessageBox::Yes);
            dialogs_.queueMessage(QMessageBox::Ok);
        }
        const std::string file = saveFile();
        whenModalOpens<SavedGamesDialog>(modals_, [&](SavedGamesDialog& dialog) {
            QTreeWidget* list = dialog.snapshotList;
            QCOMPARE(list->topLevelItemCount(), 2);
            list->setCurrentItem(list->topLevelItem(1));
            dialog.restoreButton->click();
            QCOMPARE(readFileBytes(file), saved[0]);
            QCOMPARE(list->topLevelItemCount(), 3);
            list->setCurrentItem(list->topLevelItem(0));  // the files the restore replaced
            dialog.restoreButton->click();
            QCOMPARE(readFileBytes(file), saved[1]);
            dialog.reject();
        });
        TRIGGER_ACTION(window, "savedGamesAction");
        QCOMPARE(dialogs_.calls.size(), 4);
        for (const int answer : {1, 3})
            QVERIFY2(dialogs_.calls[answer].text.startsWith(QStringLiteral("1 file was restored.")),
                     qPrintable(dialogs_.calls[answer].text));
#endif
    }
};

QTEST_MAIN(SavedGamesEndToEndTest)
#include "SavedGamesEndToEndTest.moc"
