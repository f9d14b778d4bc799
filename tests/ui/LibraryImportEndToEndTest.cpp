// An imported game of each kind runs in the real DOSBox with its mounts and settings: its batch
// file, on the drive its library mounts, writes its name and DOS's MEM report, whose extended
// memory follows the game's memsize=8 rather than the base configuration's 16.
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTest>

#include <filesystem>

#include "helpers/FakeDialogs.h"
#include "helpers/LibraryFixtures.h"
#include "helpers/MainWindowKit.h"
#include "helpers/RealDosbox.h"
#include "shell/Processes.h"
#include "ui/LibraryImportDialog.h"
#include "ui/MainWindow.h"

#ifndef _WIN32
#include "../e2e/ProcessState.h"
#endif

// Follows an import through to a running emulator: for one kind of library per row, it builds a
// small library on disk, imports it through the dialog, starts the first game from the entry list
// and reads the files that game wrote. Control passes from the dialog's page to the window's list
// and then to a separate DOSBox process, of which the test keeps only the process id. The outcome
// comes back through the game's own folder, so the process has to end before the files are read.
Q_DECLARE_METATYPE(LibraryKind)

class LibraryImportEndToEndTest : public QObject {
    Q_OBJECT

    FakeDialogs dialogs_;

private slots:
    void anImportedGameRuns_data() {
        QTest::addColumn<LibraryKind>("kind");
        QTest::newRow("LaunchBox / eXoDOS") << LibraryKind::LaunchBox;
        QTest::newRow("D-Fend Reloaded") << LibraryKind::Dfend;
        QTest::newRow("DBGL") << LibraryKind::Dbgl;
        QTest::newRow("Lutris") << LibraryKind::Lutris;
        QTest::newRow("Boxer") << LibraryKind::Boxer;
    }
    void anImportedGameRuns() {
#ifdef _WIN32
        QSKIP("uses the Linux DOSBox package");
#else
        QFETCH(LibraryKind, kind);
        const QString dosbox = realDosbox();
        if (dosbox.isEmpty()) QSKIP("DOSBox is not installed");
        TestFolder folder;
        QVERIFY(setUpRealDosbox(folder, dosbox));
        const LibraryFixture lib = makeLibrary(kind, folder.bytes(QStringLiteral("library")));
        MainWindow window(folder.locations());
        QtDetachedStarter starter;
        // The starter has to be in place before the game is run, because its LastProcessId is the
        // test's one handle on the separate process.
        window.programRunner().setDetachedStarter(&starter);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));

        TRIGGER_ACTION(window, "importLibraryAction");
        auto* dialog = child<LibraryImportDialog>(window, "libraryImportDialog");
        QVERIFY(dialog);
        LibraryPage* page = dialog->page(kind);
        // A row of the kind list and its page in the stack share an index, so the row is found by
        // comparing page pointers and no order of the kinds is assumed.
        for (int row = 0; row < dialog->kindList->count(); ++row)
            if (dialog->pages->widget(row) == page) dialog->kindList->setCurrentRow(row);
        page->folderEdit->setText(QString::fromStdString(lib.root));
        page->readButton->click();
        QTRY_VERIFY_WITH_TIMEOUT(page->gamesList->topLevelItemCount() == 3, 20000);
        page->importButton->click();
        QTRY_VERIFY(!child<LibraryImportDialog>(window, "libraryImportDialog"));

        // The first game, in its own group, which the list shows.
        // The window has the focus back once the dialog is gone.
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        window.entryList().selectRow(0);
        window.entryList().currentView()->setFocus();
        QTest::keyClick(window.entryList().currentView(), Qt::Key_Return);
        const qint64 pid = starter.LastProcessId();
        QVERIFY(pid > 0);
        QTRY_VERIFY_WITH_TIMEOUT(!ProcessRunning(pid), 60000);
        if (ProcessRunning(pid)) KillProcess(pid);
        // Names are compared without regard to case, since a DOS program's file may appear in
        // either case on a case-sensitive disk. A file that is absent gives an empty string, so
        // the checks below fail with a readable value.
        const auto written = [&](const char* name) {
            for (const auto& e : std::filesystem::directory_iterator(lib.folders[0]))
                if (QString::fromStdString(e.path().filename().string()).compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
                    return readFileBytes(e.path().string());
            return std::string();
        };
        QCOMPARE(QString::fromStdString(written("OUT.TXT")).trimmed(), QStringLiteral("alpha"));
        const QString mem = QString::fromStdString(written("MEM.TXT"));
        const QRegularExpressionMatch extended = QRegularExpression(QStringLiteral("(\\d+) Kb free extended")).match(mem);
        QVERIFY2(extended.hasMatch(), qPrintable(mem));
        const int kib = extended.captured(1).toInt();
        // Extended memory begins above the first megabyte, so memsize=8 leaves at most 8 * 1024 -
        // 1024 = 7168 KiB. The lower bound allows for what DOS itself has taken, while 16 MB would
        // give a figure well above the upper bound.
        QVERIFY2(kib > 6000 && kib <= 7168, qPrintable(mem));  // 8 MB, not 16
#endif
    }
};

QTEST_MAIN(LibraryImportEndToEndTest)
#include "LibraryImportEndToEndTest.moc"
