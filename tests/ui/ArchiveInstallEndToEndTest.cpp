// A game that comes as a ZIP, dropped on the window, installed through the import dialog and run
// in the real DOSBox: the batch file it holds writes a file into the game's new folder.
#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QMimeData>
#include <QTest>
#include <QUrl>

#include "../core/ArchiveMaker.h"
#include "helpers/FakeDialogs.h"
#include "helpers/MainWindowKit.h"
#include "helpers/RealDosbox.h"
#include "shell/Processes.h"
#include "ui/ImportDialog.h"
#include "ui/MainWindow.h"

#ifndef _WIN32
#include "../e2e/ProcessState.h"
#endif

// Takes one game through the whole chain in a single test: the archive is built, dropped,
// unpacked, added by the import dialog and started from the entry list. Each stage waits for a
// visible result of the one before, and the text in OUT.TXT at the end proves that the unpacked
// batch file really ran.
class ArchiveInstallEndToEndTest : public QObject {
    Q_OBJECT

private slots:
    void droppedZipInstallsAndRuns() {
#ifdef _WIN32
        QSKIP("uses the Linux DOSBox package");
#else
        const QString dosbox = realDosbox();
        if (dosbox.isEmpty()) QSKIP("DOSBox is not installed");

        FakeDialogs dialogs;
        TestFolder folder;
        QVERIFY(setUpRealDosbox(folder, dosbox));
        // The new line goes after what the settings file already holds, because writing
        // GamesFolder alone would drop the rest of the file.
        folder.writeRaw(QStringLiteral("Quorvane.ini"), folder.readRaw(QStringLiteral("Quorvane.ini")) + "GamesFolder=" +
                                                            folder.bytes(QStringLiteral("games")).c_str() + "\r\n");
        folder.writeCatalogFile(Catalog{});
        const QString zip = folder.path(QStringLiteral("Tiny Game.zip"));
        archive_test::WriteArchive(zip.toStdString(), "zip",
                                   {{"TINY/TINY.BAT", "@ECHO OFF\r\nECHO ran from the archive>OUT.TXT\r\n"},
                                    {"TINY/README.TXT", "a tiny game"}});

        // The window comes after the settings, the catalog and the archive are on disk. The
        // starter is the test's own, so that the process number can be read from it later.
        MainWindow window(folder.locations());
        QtDetachedStarter starter;
        window.programRunner().setDetachedStarter(&starter);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));

        QMimeData mime;
        // Both events hold only a pointer to this data, so it has to live until the second one is
        // handled.
        mime.setUrls({QUrl::fromLocalFile(zip)});
        const QPoint at = window.rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&window, &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent dropped(QPointF(at), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&window, &dropped);

        const auto importDialog = [&window]() -> ImportDialog* {
            auto* dialog = window.findChild<ImportDialog*>();
            return dialog != nullptr && dialog->isVisible() ? dialog : nullptr;
        };
        // The dialog comes only after the unpacking, hence a limit well above the usual five
        // seconds.
        QTRY_VERIFY_WITH_TIMEOUT(importDialog(), 20000);
        QTest::keyClick(importDialog(), Qt::Key_Return);
        QTRY_COMPARE(window.catalog().entries.size(), std::size_t(1));
        const std::string game = folder.bytes(QStringLiteral("games/Tiny Game"));
        // The archive's single top folder is left out: TINY/TINY.BAT in "Tiny Game.zip" becomes
        // games/Tiny Game/TINY.BAT.
        QCOMPARE(window.catalog().entries[0].pathToExecutable, game + "/TINY.BAT");

        // The key press below needs the main window active, which it can't be while a modal dialog
        // is still up.
        QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        window.entryList().selectRow(0);
        window.entryList().currentView()->setFocus();
        QTest::keyClick(window.entryList().currentView(), Qt::Key_Return);
        const qint64 pid = starter.LastProcessId();
        QVERIFY(pid > 0);
        // OUT.TXT is read only once the process has ended, so the batch file can't still be
        // writing it.
        QTRY_VERIFY_WITH_TIMEOUT(!ProcessRunning(pid), 60000);
        if (ProcessRunning(pid)) KillProcess(pid);  // never leave our DOSBox behind

        // DOS may have written the name in either case.
        QString outName;
        for (const QString& name : QDir(QString::fromStdString(game)).entryList(QDir::Files))
            if (name.compare(QLatin1String("out.txt"), Qt::CaseInsensitive) == 0) outName = name;
        QVERIFY2(!outName.isEmpty(), "the batch file wrote nothing");
        // ECHO ends its line with a line break, which trimmed() takes off before the comparison.
        QCOMPARE(folder.readRaw(QStringLiteral("games/Tiny Game/") + outName).trimmed(), QByteArray("ran from the archive"));
        QCOMPARE(dialogs.calls.size(), 0);
#endif
    }
};

QTEST_MAIN(ArchiveInstallEndToEndTest)
#include "ArchiveInstallEndToEndTest.moc"
