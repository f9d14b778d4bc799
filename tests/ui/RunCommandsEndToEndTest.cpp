// An entry run from the main window in the real DOSBox: a batch file writes its parameter into a
// file, and DOSBox closes by itself afterwards; the run is then in the entry's play history with
// its length.
#include <QAbstractItemView>
#include <QDir>
#include <QFile>
#include <QElapsedTimer>
#include <QTest>
#include <fstream>

#include "helpers/FakeDialogs.h"
#include "helpers/MainWindowKit.h"
#include "helpers/RealDosbox.h"
#include "shell/Processes.h"
#include "core/EntryFolder.h"
#include "core/PlayHistory.h"
#include "ui/LibraryStore.h"
#include "ui/MainWindow.h"

#ifndef _WIN32
#include <csignal>
#include <sys/types.h>

#include "../e2e/ProcessState.h"
#endif

class RunCommandsEndToEndTest : public QObject {
    Q_OBJECT

private slots:
    void batchFileRunsAndDosboxCloses() {
#ifdef _WIN32
        QSKIP("uses the Linux DOSBox package");
#else
        const QString dosbox = realDosbox();
        if (dosbox.isEmpty()) QSKIP("DOSBox is not installed");

        FakeDialogs dialogs;
        TestFolder folder;
        QVERIFY(setUpRealDosbox(folder, dosbox));
        folder.makeFolder(QStringLiteral("GAME"));
        folder.writeRaw(QStringLiteral("GAME/RUN.BAT"), "@ECHO OFF\r\nECHO %1>OUT.TXT\r\n");
        Catalog catalog;
        catalog.groups = {"DOS"};
        catalog.entries = {makeEntry("Batch", 0, folder.bytes(QStringLiteral("GAME/RUN.BAT")), "hello")};
        folder.writeCatalogFile(catalog);

        MainWindow window(folder.locations());
        QtDetachedStarter starter;
        window.programRunner().setDetachedStarter(&starter);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        window.entryList().selectRow(0);
        window.entryList().currentView()->setFocus();
        QElapsedTimer clock;
        clock.start();
        QTest::keyClick(window.entryList().currentView(), Qt::Key_Return);

        const qint64 pid = starter.LastProcessId();
        QVERIFY(pid > 0);
        const auto running = [pid]() { return ProcessRunning(pid); };
        QTRY_VERIFY_WITH_TIMEOUT(!running(), 60000);
        if (running()) KillProcess(pid);  // never leave our DOSBox behind
        const qint64 ranMs = clock.elapsed();

        // One run, as long as DOSBox ran (whole seconds, counted from the start to the end seen).
        const std::string plays = PlaysFilePath(
            EntryFolderFor(folder.bytes(QStringLiteral("apps.txt")), "Batch", folder.bytes(QStringLiteral("GAME/RUN.BAT"))),
            LibraryStore::machineName());
        const auto records = [&plays] {
            std::ifstream in(plays, std::ios::binary);
            return PlayRecordsFromBytes(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()));
        };
        QTRY_COMPARE_WITH_TIMEOUT(records().size(), std::size_t(1), 5000);
        QVERIFY(records()[0].seconds);
        QVERIFY2(*records()[0].seconds <= ranMs / 1000 + 1, qPrintable(QString::number(*records()[0].seconds)));
        QVERIFY2(*records()[0].seconds >= ranMs / 1000 - 2, qPrintable(QString::number(ranMs)));

        // DOS may have written the name in either case.
        const QStringList any = QDir(folder.path(QStringLiteral("GAME"))).entryList(QDir::Files);
        QString outName;
        for (const QString& name : any)
            if (name.compare(QLatin1String("out.txt"), Qt::CaseInsensitive) == 0) outName = name;
        QVERIFY2(!outName.isEmpty(), qPrintable(any.join(QLatin1Char(' '))));
        QCOMPARE(folder.readRaw(QStringLiteral("GAME/") + outName).trimmed(), QByteArray("hello"));
        QCOMPARE(dialogs.calls.size(), 0);
#endif
    }
};

QTEST_MAIN(RunCommandsEndToEndTest)
#include "RunCommandsEndToEndTest.moc"
