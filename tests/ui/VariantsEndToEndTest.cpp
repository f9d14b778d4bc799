// An entry run from the main window in each real DOSBox: the classic DOSBox, DOSBox Staging and
// DOSBox-X (under its own X server). The DOS program leaves a file, DOSBox closes by itself, and
// each DOSBox gets the arguments it expects.
#include <QAbstractItemView>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTest>

#include "helpers/FakeDialogs.h"
#include "helpers/MainWindowKit.h"
#include "shell/Processes.h"
#include "ui/MainWindow.h"

#ifndef _WIN32
#include <csignal>
#include <sys/types.h>

#include "../e2e/ProcessState.h"
#endif

namespace {

// Starts the program for real and keeps what it was given.
class RecordingRealStarter : public DetachedStarter {
public:
    // Records the call before passing it on, so program and arguments are there to compare even
    // when the real start fails. The working folder is passed on but not kept.
    bool StartDetached(const std::string& program, const std::vector<std::string>& arguments,
                       const std::string& workingFolder) override {
        this->program = program;
        this->arguments = arguments;
        return real.StartDetached(program, arguments, workingFolder);
    }
    // Holds the process id of the last start. runAndWait reads it from here, so the starter given
    // to the window must be the same object that is asked afterwards.
    QtDetachedStarter real;
    std::string program;
    std::vector<std::string> arguments;
};

// QV_SOURCE_DIR has to be a string literal, since it is glued to the text after it. cleanPath
// takes out the "..", so /a/project/../shared becomes /a/shared and the program path can be
// compared as plain text later.
QString variantsFolder() { return QDir::cleanPath(QStringLiteral(QV_SOURCE_DIR "/../shared/dosbox-variants")); }

// An X server on a free display for as long as the object lives.
class XServer {
public:
    // Tries display numbers 140 to 199 until one comes up and blocks meanwhile. Success shows only
    // in display_, which stays empty if no server answered.
    XServer() {
        for (int display = 140; display < 200; ++display) {
            // Either file marks the number as taken. A lock left by a server that is gone counts
            // too, and the number is just passed over.
            if (QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(display)) ||
                QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(display)))
                continue;
            process_.start(QStringLiteral("Xvfb"), {QStringLiteral(":%1").arg(display), QStringLiteral("-nolisten"),
                                                     QStringLiteral("tcp"), QStringLiteral("-screen"), QStringLiteral("0"),
                                                     QStringLiteral("1024x768x24")});
            // Xvfb itself could not be run, for instance because it is not installed, so another
            // display number would not help.
            if (!process_.waitForStarted(10000)) return;
            // The socket file is the sign that clients can connect. The wait is at most 200 x 50
            // ms = 10 s, and it ends early if Xvfb exits, as it does when something else took the
            // number first.
            for (int i = 0; i < 200 && process_.state() == QProcess::Running; ++i) {
                if (QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(display))) {
                    display_ = QStringLiteral(":%1").arg(display);
                    return;
                }
                QTest::qWait(50);
            }
            // The same QProcess is started again for the next number, which Qt refuses while the
            // old process still runs.
            process_.kill();
            process_.waitForFinished(5000);
        }
    }
    // Asks Xvfb to end first, which lets it remove its socket and lock file, and kills it only
    // after 5 s. The last wait collects the killed process; after a normal end it returns at once.
    ~XServer() {
        if (process_.state() != QProcess::NotRunning) {
            process_.terminate();
            if (!process_.waitForFinished(5000)) process_.kill();
            process_.waitForFinished(5000);
        }
    }
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;
    // Empty when no server came up, so check it before putting it into DISPLAY.
    QString display() const { return display_; }

private:
    QProcess process_;
    QString display_;
};

}  // namespace

// Each test fills a fresh folder with prepare(), starts the entry through runAndWait(), then
// compares the DOS output, the dialogs and the files left behind. Environment variables set by one
// test or row stay set for the next, so each test sets the video driver it needs before starting
// DOSBox.
class VariantsEndToEndTest : public QObject {
    Q_OBJECT

    // Runs the one entry of the catalog with the Return key and waits for DOSBox to end by itself.
    // Returns what the DOS program wrote.
    static QByteArray runAndWait(TestFolder& folder, RecordingRealStarter& starter, bool& ended) {
        // Set first, so that the early returns below also report a run that did not end.
        ended = false;
        MainWindow window(folder.locations());
        // The window gets a pointer to the caller's starter, which outlives this local window. It
        // must be in place before the key press that launches the entry.
        window.programRunner().setDetachedStarter(&starter);
        window.show();
        // The key press goes to the focused view, which needs an active window.
        if (!QTest::qWaitForWindowActive(&window)) return {};
        window.entryList().selectRow(0);
        window.entryList().currentView()->setFocus();
        QTest::keyClick(window.entryList().currentView(), Qt::Key_Return);
        // The launch happens during the key click, so the id is ready here. Zero or less is taken
        // as nothing started, and such an id must not reach the polling or the kill below.
        const qint64 pid = starter.real.LastProcessId();
        if (pid <= 0) return {};
        const auto running = [pid]() { return ProcessRunning(pid); };
        // The process is detached and sends no finished signal, so its id is polled for up to 90 s
        // while events are still handled.
        ended = QTest::qWaitFor([&]() { return !running(); }, 90000);
        if (!ended) KillProcess(pid);  // never leave our DOSBox behind
        // DOS may have written the name in either case.
        for (const QString& name : QDir(folder.path(QStringLiteral("GAME"))).entryList(QDir::Files))
            if (name.compare(QLatin1String("out.txt"), Qt::CaseInsensitive) == 0)
                return folder.readRaw(QStringLiteral("GAME/") + name).trimmed();
        return {};
    }

    // Call this before any DOSBox starts: child processes inherit HOME, so the configuration
    // DOSBox creates lands in the test folder and not in the real home.
    static void prepare(TestFolder& folder, const QString& dosboxFolder, bool keepAspect) {
        qputenv("HOME", folder.makeFolder(QStringLiteral("home")).toLocal8Bit());  // DOSBox keeps its files there
        folder.makeFolder(QStringLiteral("GAME"));
        // %1 is the first argument of the batch file, so the entry's "hello" ends up in OUT.TXT
        // followed by CR LF. The trimmed() in runAndWait drops that line end.
        folder.writeRaw(QStringLiteral("GAME/RUN.BAT"), "@ECHO OFF\r\nECHO %1>OUT.TXT\r\n");
        folder.writeSettings({"DOSBoxFolder=" + dosboxFolder, QStringLiteral("FullScreen=0"),
                              QStringLiteral("KeepFullscreenAspect=%1").arg(int(keepAspect)),
                              QStringLiteral("AutoClose=1"), QStringLiteral("HideConsole=1")});
        Catalog catalog;
        catalog.groups = {"DOS"};
        // The catalog has just this entry, which is why runAndWait can select row 0 without
        // looking.
        catalog.entries = {makeEntry("Batch", 0, folder.bytes(QStringLiteral("GAME/RUN.BAT")), "hello")};
        folder.writeCatalogFile(catalog);
    }

private slots:
    // SDL's dummy driver lets DOSBox run on a machine without a sound device.
    void initTestCase() { qputenv("SDL_AUDIODRIVER", "dummy"); }

    void eachVariant_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("switches");  // in front of "-conf"
        // True gives the row a real X display instead of SDL's dummy video driver, and leaves out
        // the autoexec count at the end of the test.
        QTest::addColumn<bool>("needsX");
        QTest::newRow("DOSBox 0.74") << QStringLiteral("/usr/bin/dosbox") << QStringList{QStringLiteral("-noconsole")}
                                     << false;
        // Staging would read its primary and local configuration besides the one named by -conf.
        // The two extra switches stop that, so the user's autoexec lines are not run twice.
        QTest::newRow("DOSBox Staging")
            << variantsFolder() + QStringLiteral("/staging/dosbox")
            << QStringList{QStringLiteral("-noconsole"), QStringLiteral("--noprimaryconf"), QStringLiteral("--nolocalconf")}
            << false;
        QTest::newRow("DOSBox-X") << variantsFolder() + QStringLiteral("/dosbox-x/dosbox-x")
                                  << QStringList{QStringLiteral("-noconsole")} << true;
    }
    void eachVariant() {
        QFETCH(QString, program);
        QFETCH(QStringList, switches);
        QFETCH(bool, needsX);
        // Skips this row only; the other variants still run.
        if (!QFile::exists(program))
            QSKIP(qPrintable(program + QStringLiteral(" is not there (the real DOSBox builds are kept in "
                                                      "../shared/dosbox-variants/ beside the project)")));
        // Declared outside the branch so that the server lives until the test function returns,
        // including an early return from a failed check.
        std::unique_ptr<XServer> x;
        if (needsX) {
            x = std::make_unique<XServer>();
            if (x->display().isEmpty()) QSKIP("no X server could be started (Debian package xvfb)");
            qputenv("DISPLAY", x->display().toLocal8Bit());
            // An earlier row has left this at "dummy", and with that DOSBox-X would not open a
            // window on the X server.
            qunsetenv("SDL_VIDEODRIVER");
        } else {
            qputenv("SDL_VIDEODRIVER", "dummy");
        }

        FakeDialogs dialogs;
        TestFolder folder;
        QVERIFY(folder.isValid());
        const QString dosboxFolder = QFileInfo(program).absolutePath();
        prepare(folder, dosboxFolder, true);
        // The user's own configuration: made by DOSBox itself, its autoexec section counting its runs.
        QProcess printconf;
        // The output is taken as the path of the configuration file. It has to run after
        // prepare(), because HOME decides where that file is.
        printconf.start(program, {QStringLiteral("-printconf")});
        QVERIFY(printconf.waitForFinished(30000));
        const QString own = QString::fromLocal8Bit(printconf.readAllStandardOutput()).trimmed();
        QVERIFY2(QFile::exists(own), qPrintable(own));
        QFile file(own);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QByteArray ownBytes = file.readAll();
        file.close();
        if (ownBytes.contains("[autoexec]")) {  // DOSBox-X starts with a file of no sections
            // Appended lines belong to the last section, so this counts on [autoexec] being the
            // last one. ">>" adds a line for each run: a second run would leave "run" twice in
            // RUNS.TXT.
            ownBytes += "\r\nmount D \"" + folder.path(QStringLiteral("GAME")).toLocal8Bit() + "\"\r\nECHO run>>D:\\RUNS.TXT\r\n";
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(ownBytes), ownBytes.size());
            file.close();
        }

        RecordingRealStarter starter;
        bool ended = false;
        const QByteArray out = runAndWait(folder, starter, ended);
        QVERIFY2(ended, "DOSBox did not end by itself");
        QCOMPARE(out, QByteArray("hello"));
        QCOMPARE(dialogs.calls.size(), 0);
        QCOMPARE(QString::fromStdString(starter.program), program);
        // The whole list is compared, so an extra, missing or reordered argument fails. For
        // Staging it is -noconsole, --noprimaryconf, --nolocalconf, -conf and the path of
        // dosbox.conf.
        QStringList expected = switches;
        expected << QStringLiteral("-conf") << folder.path(QStringLiteral("dosbox.conf"));
        QStringList given;
        for (const std::string& argument : starter.arguments) given << QString::fromStdString(argument);
        QCOMPARE(given, expected);
        // DOSBox-X is left out because its file without sections never got the counting lines.
        if (!needsX) {
            // The user's own autoexec lines ran once, not once from the copy and once from the original.
            QDir game(folder.path(QStringLiteral("GAME")));
            const QStringList runs = game.entryList({QStringLiteral("runs.txt"), QStringLiteral("RUNS.TXT")}, QDir::Files);
            QCOMPARE(runs.size(), 1);
            QCOMPARE(folder.readRaw(QStringLiteral("GAME/") + runs[0]).trimmed(), QByteArray("run"));
        }
    }

    // A DOSBox configuration without an autoexec section: the block gets a header and runs.
    void configurationWithoutAutoexecHeader() {
        const QString program = QStringLiteral("/usr/bin/dosbox");
        if (!QFile::exists(program)) QSKIP("DOSBox is not installed (Debian package dosbox)");
        qputenv("SDL_VIDEODRIVER", "dummy");
        FakeDialogs dialogs;
        TestFolder folder;
        QVERIFY(folder.isValid());
        const QString dosboxFolder = folder.makeFolder(QStringLiteral("DOSBox"));
        // The link puts the installed program beside a dosbox.conf of the test's own, so that
        // folder serves as the DOSBox folder.
        QVERIFY(QFile::link(program, dosboxFolder + QStringLiteral("/dosbox")));
        folder.writeRaw(QStringLiteral("DOSBox/dosbox.conf"),
                        "[sdl]\r\nfullscreen=false\r\noutput=surface\r\n[dosbox]\r\nmemsize=16\r\n[mixer]\r\nnosound=true\r\n");
        prepare(folder, dosboxFolder, false);
        RecordingRealStarter starter;
        bool ended = false;
        QCOMPARE(runAndWait(folder, starter, ended), QByteArray("hello"));
        QVERIFY2(ended, "DOSBox did not end by itself");
        // The header must come right after the last original line. Without it the added lines
        // would belong to [mixer] and would not be run.
        QVERIFY(folder.readRaw(QStringLiteral("dosbox.conf")).contains("nosound=true\r\n[autoexec]\r\n\r\n# Begin Quorvane code"));
        QCOMPARE(dialogs.calls.size(), 0);
    }
};

// The class with Q_OBJECT is declared in this .cpp file, so the moc output has to be included
// below it.
QTEST_MAIN(VariantsEndToEndTest)
#include "VariantsEndToEndTest.moc"
