// The real program binary: SIGTERM, SIGINT and SIGHUP close the window as the user would (also
// while a start-up message box is open); a second start for the same catalog hands over to the
// first and ends with 0, and brings the first window to the front (under Xvfb with a window
// manager); of two starts at the same moment one keeps the catalog and answers later starts; a
// start for another catalog runs beside it; the lock and QLockFile's, as older versions take it,
// keep each other out; the lock goes to the temporary folder where none can be made beside the
// catalog; a lock left by a killed owner is taken over, and the socket file it left replaced, a
// live owner's socket never; the socket is shared with older versions, which listen and ask
// through QLocalServer and QLocalSocket; clients that send nothing, too much or the wrong line, or
// leave before the answer, hold up neither the owner nor a later start; the settings file and
// catalog go to $XDG_CONFIG_HOME/Velmora/Quorvane, else ~/.config/...; the DOSBox program is asked
// for its version once at start-up, in the background, and not again at the next start. Without a
// window system the offscreen platform is used.
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <future>
#include <memory>
#include <vector>

#ifndef _WIN32
#include <signal.h>
#include <sys/types.h>
#endif

#include "ui/SingleInstance.h"

namespace {

// The machine may be busy: these are limits, not expectations. Every wait of a case ends by the
// case's deadline, and every case by the program's, so that a start that hangs fails at its own
// line and the whole program stays well inside the test runner's limit (300 s). The waits are
// QTest::qWaitFor, not QTRY_*, which waits up to three times its timeout on failure.
constexpr int CaseLimitMs = 40000;
constexpr int ProgramLimitMs = 240000;

const QByteArray CatalogBytes = QByteArrayLiteral("Quorvane-2\r\n1\r\nGames\r\nKeen\r\nK.EXE\r\n\r\n\r\n\r\n\r\n0\r\n");

QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// The process id a lock file names (its first line), exactly; 0 when there is none.
qint64 lockOwner(const QString& lockFile) {
    bool ok = false;
    const qint64 pid = readFile(lockFile).split('\n').value(0).toLongLong(&ok);
    return ok ? pid : 0;
}

// Runs a helper program to its end; its standard output, trimmed.
QByteArray runTool(const QString& program, const QStringList& arguments, const QString& display = {}) {
    QProcess tool;
    if (!display.isEmpty()) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), display);
        tool.setProcessEnvironment(env);
    }
    tool.start(program, arguments);
    if (!tool.waitForFinished(10000)) {
        tool.kill();
        tool.waitForFinished(5000);
        return {};
    }
    return tool.readAllStandardOutput().trimmed();
}

// An X server with a window manager on a free display for as long as the object lives.
class Desktop {
public:
    // Whether the programs it needs are installed.
    static bool available() {
        for (const char* tool : {"Xvfb", "openbox", "xdotool", "xprop"})
            if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty()) return false;
        return true;
    }

    // Gives up when it is not up within limitMs.
    explicit Desktop(int limitMs) {
        if (!available()) return;
        const QDeadlineTimer deadline(limitMs);
        const auto left = [&deadline] { return int(qMax<qint64>(0, deadline.remainingTime())); };
        // The server picks a free display itself and names it on standard output once it listens.
        server_.setStandardErrorFile(QProcess::nullDevice());
        server_.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"),
                                               QStringLiteral("tcp"), QStringLiteral("-screen"), QStringLiteral("0"),
                                               QStringLiteral("1024x768x24")});
        if (!server_.waitForStarted(left()) ||
            !QTest::qWaitFor([&] { return server_.canReadLine() || server_.state() != QProcess::Running; }, left()) ||
            !server_.canReadLine())
            return;
        bool ok = false;
        const int number = server_.readLine().trimmed().toInt(&ok);
        if (!ok) return;
        const QString name = QStringLiteral(":%1").arg(number);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), name);
        manager_.setProcessEnvironment(env);
        manager_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // The manager is in place once it names itself on the root window. Now and then it ends
        // at once with no word on a server that has just started; it is started again then.
        const auto managed = [&] {
            return runTool(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")}, name)
                .contains("window id");
        };
        for (int attempt = 0; attempt < 5 && display_.isEmpty() && !deadline.hasExpired(); ++attempt) {
            manager_.start(QStringLiteral("openbox"), {});
            if (!manager_.waitForStarted(left())) return;
            static_cast<void>(QTest::qWaitFor([&] { return managed() || manager_.state() != QProcess::Running; }, left()));
            if (manager_.state() == QProcess::Running && managed()) display_ = name;
            else stop(manager_);
        }
    }

    ~Desktop() {
        stop(manager_);
        stop(server_);
    }
    Desktop(const Desktop&) = delete;
    Desktop& operator=(const Desktop&) = delete;
    QString display() const { return display_; }

    // The visible top-level windows of a process.
    QByteArrayList windowsOf(qint64 pid) const {
        return runTool(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                                   QStringLiteral("--pid"), QString::number(pid)},
                       display_)
            .split('\n');
    }
    QByteArray activeWindow() const { return runTool(QStringLiteral("xdotool"), {QStringLiteral("getactivewindow")}, display_); }
    bool hidden(const QByteArray& window) const {
        return runTool(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::fromLatin1(window), QStringLiteral("_NET_WM_STATE")},
                       display_)
            .contains("_NET_WM_STATE_HIDDEN");
    }
    void tool(const QStringList& arguments) const { runTool(QStringLiteral("xdotool"), arguments, display_); }
    QByteArray name(const QByteArray& window) const {
        return runTool(QStringLiteral("xdotool"), {QStringLiteral("getwindowname"), QString::fromLatin1(window)}, display_);
    }
    // The window's text as OCR reads it from a capture enlarged three times.
    QByteArray read(const QByteArray& window) const {
        QTemporaryDir folder;
        const QString image = folder.filePath(QStringLiteral("window.png"));
        runTool(QStringLiteral("import"), {QStringLiteral("-window"), QString::fromLatin1(window), QStringLiteral("-resize"),
                                           QStringLiteral("300%"), image},
                display_);
        return runTool(QStringLiteral("tesseract"), {image, QStringLiteral("-")});
    }

private:
    static void stop(QProcess& process) {
        if (process.state() == QProcess::NotRunning) return;
        process.terminate();
        if (!process.waitForFinished(5000)) process.kill();
        process.waitForFinished(5000);
    }

    QProcess server_;
    QProcess manager_;
    QString display_;
};

}  // namespace

class ProgramProcessTest : public QObject {
    Q_OBJECT

    QTemporaryDir root_;
    QDeadlineTimer programDeadline_{ProgramLimitMs};
    QDeadlineTimer caseDeadline_;
    std::vector<std::unique_ptr<QProcess>> started_;
    QString display_;  // empty: the offscreen platform

    QString program() const { return QCoreApplication::applicationDirPath() + QStringLiteral("/quorvane"); }

    // What is left of the case's time, never below zero.
    int waitMs() const { return int(qMax<qint64>(0, caseDeadline_.remainingTime())); }

    // A working folder holding the program's settings file and catalog, so that nothing beside
    // the executable or in the user's folders is used.
    QString makeWorkFolder(const QString& name, bool withDosboxFolder) {
        const QString folder = root_.filePath(name);
        QDir().mkpath(folder);
        QByteArray settings("[Preferences]\r\n");
        if (withDosboxFolder) settings += "DOSBoxFolder=" + folder.toLocal8Bit() + "\r\n";
        writeFile(folder + QStringLiteral("/Quorvane.ini"), settings);
        writeFile(folder + QStringLiteral("/apps.txt"), CatalogBytes);
        return folder;
    }

    QProcessEnvironment environment() const {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), display_.isEmpty() ? QStringLiteral("offscreen") : QStringLiteral("xcb"));
        if (!display_.isEmpty()) env.insert(QStringLiteral("DISPLAY"), display_);
        env.insert(QStringLiteral("HOME"), root_.filePath(QStringLiteral("home")));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), root_.filePath(QStringLiteral("home/.config")));
        env.insert(QStringLiteral("XDG_CACHE_HOME"), root_.filePath(QStringLiteral("home/.cache")));
        return env;
    }

    QProcess& start(const QString& workFolder, const QProcessEnvironment& env) {
        auto process = std::make_unique<QProcess>();
        process->setProcessEnvironment(env);
        process->setWorkingDirectory(workFolder);
        process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process->start(program(), {});
        started_.push_back(std::move(process));
        return *started_.back();
    }
    QProcess& start(const QString& workFolder) { return start(workFolder, environment()); }

    // The start holds the lock (its first line names the process exactly) once its signal
    // handling is in place.
    bool waitUntilOwner(QProcess& process, const QString& lockFile) {
        if (!process.waitForStarted(waitMs())) return false;
        const qint64 pid = process.processId();
        const bool owner = pid > 0 && QTest::qWaitFor([&] { return lockOwner(lockFile) == pid; }, waitMs());
        return owner && process.state() == QProcess::Running;
    }
    bool waitUntilOwner(QProcess& process) {
        return waitUntilOwner(process, process.workingDirectory() + QStringLiteral("/apps.txt.lock"));
    }

    // Only ever a process of this test: a pid of 0 or less would signal a whole process group.
    static bool sendSignal(QProcess& process, int signalNumber) {
#ifdef _WIN32
        Q_UNUSED(process);
        Q_UNUSED(signalNumber);
        return false;
#else
        const qint64 pid = process.processId();
        return pid > 0 && process.state() == QProcess::Running && ::kill(static_cast<pid_t>(pid), signalNumber) == 0;
#endif
    }

    void endWith(QProcess& process, int signalNumber) {
        QVERIFY(sendSignal(process, signalNumber));
        QVERIFY(process.waitForFinished(waitMs()));
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 0);
    }

    // Asks the catalog's owner to show its window as a later start does; true when it answered.
    // The socket's name depends on the home folder the program sees.
    bool askOwnerToShow(const QString& catalogFile) const {
        const QByteArray ownHome = qgetenv("HOME");
        qputenv("HOME", environment().value(QStringLiteral("HOME")).toLocal8Bit());
        SingleInstance asking(catalogFile);
        qputenv("HOME", ownHome);
        return asking.askOwnerToShow();
    }

    // The catalog's socket file, named as the program names it with its home folder.
    QString socketFile(const QString& catalogFile) const {
        const QByteArray ownHome = qgetenv("HOME");
        qputenv("HOME", environment().value(QStringLiteral("HOME")).toLocal8Bit());
        const QString name = SingleInstance::serverName(catalogFile);
        qputenv("HOME", ownHome);
        return QDir(QDir::tempPath()).filePath(name);
    }

    // A later start asks from its own thread while this one answers as the owner's would; true
    // when the owner confirmed.
    bool askedByAnotherStart(const QString& catalogFile, const QString& lockFolder) {
        auto asked = std::async(std::launch::async, [&] { return SingleInstance(catalogFile, lockFolder).askOwnerToShow(); });
        static_cast<void>(
            QTest::qWaitFor([&] { return asked.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }, waitMs()));
        return asked.get();
    }

    // Listens under the name and answers as older versions of the program do, counting the
    // requests to show the window.
    bool listenAsOlderVersions(QLocalServer& older, const QString& name, int& shown) {
        older.setSocketOptions(QLocalServer::UserAccessOption);
        if (!older.listen(name)) return false;
        connect(&older, &QLocalServer::newConnection, this, [&older, &shown] {
            while (QLocalSocket* socket = older.nextPendingConnection()) {
                connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
                connect(socket, &QLocalSocket::readyRead, socket, [socket, &shown] {
                    if (!socket->canReadLine()) return;
                    if (socket->readLine() == "show\n") {
                        ++shown;
                        socket->write("shown\n");
                        socket->flush();
                    }
                    socket->disconnectFromServer();
                });
            }
        });
        return true;
    }

    void secondStartEndsAtOnce(const QString& workFolder, const QProcessEnvironment& env) {
        QProcess& second = start(workFolder, env);
        QVERIFY(second.waitForFinished(waitMs()));
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
    }

private slots:
    void initTestCase() {
#ifdef _WIN32
        QSKIP("termination signals are a POSIX matter");
#endif
        QVERIFY(root_.isValid());
        QVERIFY2(QFile::exists(program()), "the program binary is built beside the tests");
        QDir().mkpath(root_.filePath(QStringLiteral("home/.config")));
    }

    void init() {
        caseDeadline_ = QDeadlineTimer(qMin<qint64>(CaseLimitMs, programDeadline_.remainingTime()));
        QVERIFY2(!caseDeadline_.hasExpired(), "the program's time is used up");
    }

    // Nothing started by a case outlives it.
    void cleanup() {
        for (const auto& process : started_) {
            if (process->state() == QProcess::NotRunning) continue;
            process->kill();
            process->waitForFinished(5000);
        }
        started_.clear();
        display_.clear();
    }

    void terminationSignalClosesTheWindow_data() {
        QTest::addColumn<int>("signalNumber");
        QTest::addColumn<bool>("startUpMessage");  // no DOSBox folder: a message box before the window
        const struct {
            const char* name;
            int number;
        } table[] = {{"SIGTERM", SIGTERM}, {"SIGINT", SIGINT}, {"SIGHUP", SIGHUP}};
        for (const auto& s : table) {
            QTest::addRow("%s, window", s.name) << s.number << false;
            QTest::addRow("%s, start-up message", s.name) << s.number << true;
        }
    }

    void terminationSignalClosesTheWindow() {
        QFETCH(int, signalNumber);
        QFETCH(bool, startUpMessage);
        const QString work = makeWorkFolder(QStringLiteral("signal-%1-%2").arg(signalNumber).arg(startUpMessage), !startUpMessage);
        QProcess& process = start(work);
        QVERIFY(waitUntilOwner(process));
        endWith(process, signalNumber);
        // Shut down as when the user closes the window: the window preferences are written.
        const QByteArray settings = readFile(work + QStringLiteral("/Quorvane.ini"));
        QVERIFY2(settings.contains("\r\nWidth=") && settings.contains("\r\nShowStatusBar=1\r\n"), settings.constData());
        QCOMPARE(settings.contains("DOSBoxFolder="), !startUpMessage);
        QCOMPARE(readFile(work + QStringLiteral("/apps.txt")), CatalogBytes);
        QVERIFY(!QFile::exists(work + QStringLiteral("/apps.txt.lock")));
    }

    void secondStartHandsOver() {
        const QString work = makeWorkFolder(QStringLiteral("one"), true);
        const QString other = makeWorkFolder(QStringLiteral("two"), true);
        QProcess& first = start(work);
        QVERIFY(waitUntilOwner(first));

        QProcess& beside = start(other);  // another catalog: its own window
        QVERIFY(waitUntilOwner(beside));

        secondStartEndsAtOnce(work, environment());
        if (QTest::currentTestFailed()) return;
        QCOMPARE(first.state(), QProcess::Running);
        QCOMPARE(beside.state(), QProcess::Running);
        QCOMPARE(lockOwner(work + QStringLiteral("/apps.txt.lock")), first.processId());

        endWith(first, SIGTERM);
        endWith(beside, SIGTERM);
        QCOMPARE(readFile(work + QStringLiteral("/apps.txt")), CatalogBytes);
    }

    // Two starts at the same moment, before either listens: one keeps the catalog, the other
    // hands over and ends, and the owner answers a later start once its window is up.
    void startsAtTheSameMomentLeaveOneOwner() {
        const QString work = makeWorkFolder(QStringLiteral("same-moment"), true);
        QProcess& one = start(work);
        QProcess& two = start(work);
        QVERIFY(QTest::qWaitFor([&] { return one.state() == QProcess::NotRunning || two.state() == QProcess::NotRunning; },
                                waitMs()));
        QProcess& ended = one.state() == QProcess::NotRunning ? one : two;
        QProcess& owner = &ended == &one ? two : one;
        QCOMPARE(ended.exitStatus(), QProcess::NormalExit);
        QCOMPARE(ended.exitCode(), 0);
        QVERIFY(waitUntilOwner(owner));
        QVERIFY(askOwnerToShow(work + QStringLiteral("/apps.txt")));
        QCOMPARE(owner.state(), QProcess::Running);
        endWith(owner, SIGTERM);
        QVERIFY(!QFile::exists(work + QStringLiteral("/apps.txt.lock")));
    }

    // Under a window manager the second start brings the first window back: from minimized, and
    // from behind another program's window.
    void secondStartBringsTheWindowToTheFront_data() {
        QTest::addColumn<bool>("minimized");
        QTest::newRow("minimized") << true;
        QTest::newRow("behind another window") << false;
    }

    void secondStartBringsTheWindowToTheFront() {
        QFETCH(bool, minimized);
        if (!Desktop::available()) QSKIP("needs Xvfb, openbox, xdotool and xprop");
        Desktop desktop(waitMs() / 2);
        QVERIFY2(!desktop.display().isEmpty(), "the X server with its window manager did not start");
        display_ = desktop.display();
        const QString work = makeWorkFolder(minimized ? QStringLiteral("front-min") : QStringLiteral("front-behind"), true);
        QProcess& first = start(work);
        QVERIFY(waitUntilOwner(first));
        QByteArray window;
        QVERIFY(QTest::qWaitFor([&] {
            const QByteArrayList windows = desktop.windowsOf(first.processId());
            window = windows.size() == 1 ? windows.front() : QByteArray();
            return !window.isEmpty() && desktop.activeWindow() == window;
        }, waitMs()));

        if (minimized) {
            desktop.tool({QStringLiteral("windowminimize"), QString::fromLatin1(window)});
            QVERIFY(QTest::qWaitFor([&] { return desktop.hidden(window); }, waitMs()));
        } else {
            QProcess& cover = start(makeWorkFolder(QStringLiteral("front-cover"), true));
            QVERIFY(waitUntilOwner(cover));
            QVERIFY(QTest::qWaitFor([&] {
                const QByteArrayList windows = desktop.windowsOf(cover.processId());
                return windows.size() == 1 && !windows.front().isEmpty() && desktop.activeWindow() == windows.front();
            }, waitMs()));
        }
        QVERIFY(desktop.activeWindow() != window);

        secondStartEndsAtOnce(work, environment());
        if (QTest::currentTestFailed()) return;
        QVERIFY(QTest::qWaitFor([&] { return desktop.activeWindow() == window && !desktop.hidden(window); }, waitMs()));
        QCOMPARE(first.state(), QProcess::Running);
        endWith(first, SIGTERM);
    }

    // A version-1 catalog at start-up: it is brought up to date and the message says so before
    // the window shows; once the message is answered the window lists the entries (read from the
    // screen).
    void versionOneCatalogAtStartUp() {
        if (!Desktop::available()) QSKIP("needs Xvfb, openbox, xdotool and xprop");
        Desktop desktop(waitMs() / 2);
        QVERIFY2(!desktop.display().isEmpty(), "the X server with its window manager did not start");
        if (QStandardPaths::findExecutable(QStringLiteral("import")).isEmpty() ||
            QStandardPaths::findExecutable(QStringLiteral("tesseract")).isEmpty())
            QSKIP("needs import and tesseract to read the list");
        display_ = desktop.display();
        const QString work = makeWorkFolder(QStringLiteral("version-1"), true);
        writeFile(work + QStringLiteral("/apps.txt"), "Quorvane-1\r\n1\r\nGames\r\nCommander\r\nK.EXE\r\n\r\n\r\n\r\n0\r\n");
        QProcess& process = start(work);
        QVERIFY(waitUntilOwner(process));

        QByteArray message;
        QVERIFY(QTest::qWaitFor([&] {
            const QByteArrayList windows = desktop.windowsOf(process.processId());
            message = windows.size() == 1 && desktop.name(windows.front()) == "Information" ? windows.front() : QByteArray();
            return !message.isEmpty();
        }, waitMs()));
        QCOMPARE(readFile(work + QStringLiteral("/apps.txt")),
                 QByteArray("Quorvane-2\r\n1\r\nGames\r\nCommander\r\nK.EXE\r\n\r\n\r\n\r\n\r\n0\r\n"));
        desktop.tool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), QString::fromLatin1(message),
                      QStringLiteral("key"), QStringLiteral("Return")});

        QByteArray window;
        QVERIFY(QTest::qWaitFor([&] {
            const QByteArrayList windows = desktop.windowsOf(process.processId());
            window = windows.size() == 1 && desktop.name(windows.front()).startsWith("Quorvane v") ? windows.front() : QByteArray();
            return !window.isEmpty();
        }, waitMs()));
        QVERIFY(QTest::qWaitFor([&] { return desktop.read(window).contains("Commander"); }, waitMs()));
        endWith(process, SIGTERM);
    }

    // A folder that takes no lock file (here the lock's name would be longer than a path may be;
    // the catalog's is not): the lock is in the temporary folder, a second start still hands
    // over, and the lock goes with its owner.
    void lockInTheTemporaryFolder() {
        QString folder = QDir(root_.path()).canonicalPath() + QStringLiteral("/deep");
        constexpr int PathMax = 4096;  // with its final zero
        const int length = PathMax - 1 - int(sizeof("/apps.txt") - 1);
        while (folder.size() < length) folder += QLatin1Char('/') + QString(qMin(200, length - int(folder.size()) - 1), QLatin1Char('d'));
        QCOMPARE(folder.size(), length);
        QVERIFY(QDir().mkpath(folder));
        writeFile(folder + QStringLiteral("/apps.txt"), CatalogBytes);
        // The settings file is the user's (none in the folder).
        const QString settingsFile = root_.filePath(QStringLiteral("home/.config/Velmora/Quorvane/Quorvane.ini"));
        QVERIFY(QDir().mkpath(QFileInfo(settingsFile).absolutePath()));
        writeFile(settingsFile, "[Preferences]\r\nDOSBoxFolder=" + root_.path().toLocal8Bit() + "\r\n");
        QFile beside(folder + QStringLiteral("/apps.txt.lock"));
        QVERIFY(!beside.open(QIODevice::WriteOnly));

        const QString temp = root_.filePath(QStringLiteral("tmp"));
        QVERIFY(QDir().mkpath(temp));
        QProcessEnvironment env = environment();
        env.insert(QStringLiteral("TMPDIR"), temp);
        // The socket's name, and so the lock's, depends on the home folder the program sees.
        const QByteArray ownHome = qgetenv("HOME");
        qputenv("HOME", env.value(QStringLiteral("HOME")).toLocal8Bit());
        const QString lock = temp + QLatin1Char('/') + SingleInstance::serverName(folder + QStringLiteral("/apps.txt")) +
                             QStringLiteral(".lock");
        qputenv("HOME", ownHome);
        QProcess& first = start(folder, env);
        QVERIFY(waitUntilOwner(first, lock));
        secondStartEndsAtOnce(folder, env);
        if (QTest::currentTestFailed()) return;
        QCOMPARE(first.state(), QProcess::Running);
        QCOMPARE(lockOwner(lock), first.processId());
        endWith(first, SIGTERM);
        QVERIFY(!QFile::exists(lock));
        QVERIFY(readFile(settingsFile).contains("\r\nWidth="));
        QCOMPARE(readFile(folder + QStringLiteral("/apps.txt")), CatalogBytes);
    }

    // Where no lock file can be made at all (no folder for it beside the catalog nor in the lock
    // folder), a start finds a running owner through its socket alone and hands over to it; the
    // owner keeps answering. Only when no owner answers does a start go on by itself, also over a
    // socket file that an owner which crashed left behind.
    void noLockAnywhere() {
        const QString catalog = root_.filePath(QStringLiteral("no-such-folder/apps.txt"));
        const QString lockFolder = root_.filePath(QStringLiteral("no-such-lock-folder"));
        const QString socketFile = QDir(QDir::tempPath()).filePath(SingleInstance::serverName(catalog));
        {
            SingleInstance owner(catalog, lockFolder);
            QVERIFY(owner.acquire());
            int shown = 0;
            connect(&owner, &SingleInstance::showRequested, this, [&shown] { ++shown; });
            SingleInstance second(catalog, lockFolder);
            QVERIFY(!second.acquire());
            // A later start asks from its own thread while this one answers as the owner's would.
            auto asked = std::async(std::launch::async, [&] { return SingleInstance(catalog, lockFolder).askOwnerToShow(); });
            QVERIFY(QTest::qWaitFor([&] { return asked.wait_for(std::chrono::seconds(0)) == std::future_status::ready; },
                                    waitMs()));
            QVERIFY(asked.get());
            QCOMPARE(shown, 1);
        }
        QVERIFY(!QFile::exists(socketFile));
        writeFile(socketFile, "");  // left by an owner that crashed
        SingleInstance alone(catalog, lockFolder);
        QVERIFY(alone.acquire());
        QLocalSocket probe;
        probe.connectToServer(SingleInstance::serverName(catalog));
        QVERIFY(probe.waitForConnected(waitMs()));
    }

    // Older versions of the program listen and ask through QLocalServer and QLocalSocket: under
    // the same name (a socket file in the temporary folder that only the user may use) and with
    // the same lines each side answers the other, and a start finds an older owner listening.
    void socketSharedWithOlderVersions_data() {
        QTest::addColumn<bool>("olderOwner");
        QTest::newRow("an older owner, this start asks") << true;
        QTest::newRow("this owner, an older start asks") << false;
    }

    void socketSharedWithOlderVersions() {
        QFETCH(bool, olderOwner);
        const QString catalog = root_.filePath(QStringLiteral("no-such-folder/apps.txt"));
        const QString lockFolder = root_.filePath(QStringLiteral("no-such-lock-folder"));
        const QString name = SingleInstance::serverName(catalog);
        int shown = 0;
        QLocalServer older;
        std::unique_ptr<SingleInstance> owner;
        if (olderOwner) {
            QVERIFY(listenAsOlderVersions(older, name, shown));
        } else {
            owner = std::make_unique<SingleInstance>(catalog, lockFolder);
            QVERIFY(owner->acquire());  // no lock anywhere: it listens at once
            connect(owner.get(), &SingleInstance::showRequested, this, [&shown] { ++shown; });
        }
        const QFileInfo socket(QDir(QDir::tempPath()).filePath(name));
        QVERIFY(socket.exists());
        QVERIFY(socket.permissions() & QFile::WriteOwner);
        const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther |
                                          QFile::WriteOther | QFile::ExeOther;
        QCOMPARE(socket.permissions() & others, QFile::Permissions());

        if (olderOwner) {
            QVERIFY(!SingleInstance(catalog, lockFolder).acquire());  // the older owner keeps the catalog
            QVERIFY(askedByAnotherStart(catalog, lockFolder));
        } else {
            QLocalSocket asking;
            asking.connectToServer(name);
            QVERIFY(asking.waitForConnected(waitMs()));
            asking.write("show\n");
            QVERIFY(QTest::qWaitFor([&] { return asking.canReadLine(); }, waitMs()));
            QCOMPARE(asking.readLine(), QByteArray("shown\n"));
            QVERIFY(QTest::qWaitFor([&] { return asking.state() == QLocalSocket::UnconnectedState; }, waitMs()));
        }
        QCOMPARE(shown, 1);
    }

    // A live owner's socket is never taken over, also by a start that holds the lock: here an
    // owner that found no lock file to make when it started (QLocalServer on its own moves a new
    // socket over whatever is under the name). Later starts keep reaching that owner.
    void liveOwnersSocketIsKept() {
        const QString folder = root_.filePath(QStringLiteral("kept"));
        QVERIFY(QDir().mkpath(folder));
        const QString catalog = folder + QStringLiteral("/apps.txt");
        const QString lockFolder = root_.filePath(QStringLiteral("no-such-lock-folder"));
        int shownByOther = 0;
        QLocalServer other;
        QVERIFY(listenAsOlderVersions(other, SingleInstance::serverName(catalog), shownByOther));
        SingleInstance owner(catalog, lockFolder);
        QVERIFY(owner.acquire());  // the lock beside the catalog
        int shown = 0;
        connect(&owner, &SingleInstance::showRequested, this, [&shown] { ++shown; });
        owner.startListening();
        QVERIFY(askedByAnotherStart(catalog, lockFolder));
        QCOMPARE(shownByOther, 1);
        QCOMPARE(shown, 0);
    }

    // Clients that send nothing, stop or leave halfway through a line, send more than a short
    // line or a line the owner does not know, or ask and leave before the answer (which then goes
    // to a closed socket: no SIGPIPE may end the owner) hold up neither the owner nor a later
    // start, which is answered. The owner drops a connection once it has more than a line's
    // worth, or a line it does not know.
    void misbehavingClientsDoNotHoldUpTheOwner_data() {
        QTest::addColumn<QByteArray>("sent");
        QTest::addColumn<bool>("leaves");   // the client closes once it has sent
        QTest::addColumn<bool>("dropped");  // the owner closes the connection
        QTest::addColumn<int>("shows");     // the requests it makes that count
        QTest::newRow("sends nothing") << QByteArray() << false << false << 0;
        QTest::newRow("stops halfway through a line") << QByteArray("sho") << false << false << 0;
        QTest::newRow("leaves halfway through a line") << QByteArray("sho") << true << false << 0;
        QTest::newRow("sends more than a short line") << QByteArray(4096, 's') << false << true << 0;
        QTest::newRow("sends a line the owner does not know") << QByteArray("hello\n") << false << true << 0;
        QTest::newRow("asks and leaves before the answer") << QByteArray("show\n") << true << false << 1;
    }

    void misbehavingClientsDoNotHoldUpTheOwner() {
        QFETCH(QByteArray, sent);
        QFETCH(bool, leaves);
        QFETCH(bool, dropped);
        QFETCH(int, shows);
#ifndef _WIN32
        // The program starts with SIGPIPE's default disposition, not ignored as under Qt Test.
        struct sigaction defaultAction {};
        defaultAction.sa_handler = SIG_DFL;
        struct sigaction testAction {};
        QVERIFY(::sigaction(SIGPIPE, &defaultAction, &testAction) == 0);
        const auto restore = qScopeGuard([&testAction] { ::sigaction(SIGPIPE, &testAction, nullptr); });
#endif
        const QString catalog = root_.filePath(QStringLiteral("no-such-folder/apps.txt"));
        const QString lockFolder = root_.filePath(QStringLiteral("no-such-lock-folder"));
        SingleInstance owner(catalog, lockFolder);
        QVERIFY(owner.acquire());  // no lock anywhere: it listens at once
        int shown = 0;
        connect(&owner, &SingleInstance::showRequested, this, [&shown] { ++shown; });

        QLocalSocket client;
        client.connectToServer(SingleInstance::serverName(catalog));
        QVERIFY(client.waitForConnected(waitMs()));
        if (!sent.isEmpty()) {
            client.write(sent);
            QVERIFY(client.waitForBytesWritten(waitMs()));
        }
        if (leaves) client.abort();
        QVERIFY(askedByAnotherStart(catalog, lockFolder));
        QCOMPARE(shown, shows + 1);
        if (dropped) QVERIFY(QTest::qWaitFor([&] { return client.state() == QLocalSocket::UnconnectedState; }, waitMs()));
    }

    // Older versions of the program lock the catalog through QLockFile: a lock it holds keeps
    // this version out, and this version's lock keeps it out; neither disturbs the other's file,
    // which keeps naming its owner.
    void lockSharedWithQLockFile() {
        const QString folder = root_.filePath(QStringLiteral("older"));
        QVERIFY(QDir().mkpath(folder));
        const QString catalog = folder + QStringLiteral("/apps.txt");
        const QString lock = SingleInstance::canonicalCatalogPath(catalog) + QStringLiteral(".lock");
        const QString lockFolder = root_.filePath(QStringLiteral("no-such-lock-folder"));
        {
            QLockFile older(lock);
            QVERIFY(older.tryLock(0));
            QVERIFY(!SingleInstance(catalog, lockFolder).acquire());
            QCOMPARE(lockOwner(lock), QCoreApplication::applicationPid());
        }
        QVERIFY(!QFile::exists(lock));
        SingleInstance owner(catalog, lockFolder);
        QVERIFY(owner.acquire());
        QLockFile older(lock);
        older.setStaleLockTime(0);  // as the program sets it
        QVERIFY(!older.tryLock(0));
        QCOMPARE(older.error(), QLockFile::LockFailedError);
        QCOMPARE(lockOwner(lock), QCoreApplication::applicationPid());
    }

    // A lock left by an owner that was killed is taken over by the next start, which also sweeps
    // the new catalog file that a write cut short left beside the catalog, and answers later
    // starts: also where the killed owner listened already and left its socket file behind.
    void staleLockIsTakenOver_data() {
        QTest::addColumn<bool>("listening");  // the owner is killed once it answers
        QTest::newRow("killed holding the lock") << false;
        QTest::newRow("killed listening") << true;
    }

    void staleLockIsTakenOver() {
        QFETCH(bool, listening);
        const QString work = makeWorkFolder(listening ? QStringLiteral("stale-listening") : QStringLiteral("stale"), true);
        const QString catalog = work + QStringLiteral("/apps.txt");
        QProcess& killed = start(work);
        QVERIFY(waitUntilOwner(killed));
        if (listening) QVERIFY(askOwnerToShow(catalog));
        const qint64 killedPid = killed.processId();
        killed.kill();
        QVERIFY(killed.waitForFinished(waitMs()));
        QCOMPARE(lockOwner(work + QStringLiteral("/apps.txt.lock")), killedPid);
        if (listening) QVERIFY(QFileInfo::exists(socketFile(catalog)));
        writeFile(work + QStringLiteral("/apps.txt.tmp-5EED"), "half a catalog");
        // An earlier owner's longer record: the next owner's three lines take its place whole.
        const QString lock = work + QStringLiteral("/apps.txt.lock");
        writeFile(lock, readFile(lock) + QByteArray(200, '#') + '\n');

        QProcess& next = start(work);
        QVERIFY(waitUntilOwner(next));
        const QByteArray record = readFile(lock);
        QCOMPARE(record.count('\n'), 3);
        QVERIFY(record.endsWith('\n'));
        QVERIFY(!record.contains('#'));
        QVERIFY(QTest::qWaitFor([&] { return !QFile::exists(work + QStringLiteral("/apps.txt.tmp-5EED")); }, waitMs()));
        QVERIFY(askOwnerToShow(catalog));
        QCOMPARE(next.state(), QProcess::Running);
        endWith(next, SIGTERM);
    }

    // Where neither the current folder nor the program's folder holds them, the settings file
    // and the catalog are in Velmora/Quorvane under $XDG_CONFIG_HOME when that is an absolute
    // path, else under ~/.config.
    void configFolderRules_data() {
        QTest::addColumn<QString>("xdgConfigHome");  // "-": not set
        QTest::addColumn<QString>("expected");       // under the temporary root
        QTest::newRow("set") << QStringLiteral("xdg-abs") << QStringLiteral("xdg-abs/Velmora/Quorvane");
        QTest::newRow("not set") << QStringLiteral("-") << QStringLiteral("home/.config/Velmora/Quorvane");
        QTest::newRow("empty") << QString() << QStringLiteral("home/.config/Velmora/Quorvane");
        QTest::newRow("relative") << QStringLiteral("relative/config") << QStringLiteral("home/.config/Velmora/Quorvane");
    }

    void configFolderRules() {
        QFETCH(QString, xdgConfigHome);
        QFETCH(QString, expected);
        const QString programFolder = QCoreApplication::applicationDirPath();
        for (const char* name : {"/apps.txt", "/quorvane.ini"})
            if (QFile::exists(programFolder + QLatin1String(name))) QSKIP("the program's folder holds its own files");
        const QString work = root_.filePath(QStringLiteral("plain-") + QString::number(QTest::currentDataTag()[0]));
        QVERIFY(QDir().mkpath(work));
        QProcessEnvironment env = environment();
        env.remove(QStringLiteral("XDG_CONFIG_HOME"));
        if (xdgConfigHome != QLatin1String("-"))
            env.insert(QStringLiteral("XDG_CONFIG_HOME"),
                       xdgConfigHome.startsWith(QLatin1String("xdg")) ? root_.filePath(xdgConfigHome) : xdgConfigHome);
        const QString folder = root_.filePath(expected);
        QDir(folder).removeRecursively();

        QProcess& process = start(work, env);
        QVERIFY(waitUntilOwner(process, folder + QStringLiteral("/apps.txt.lock")));  // the catalog's place
        endWith(process, SIGTERM);
        QVERIFY(readFile(folder + QStringLiteral("/Quorvane.ini")).contains("\r\nWidth="));  // the settings' place
        QVERIFY(!QFile::exists(work + QStringLiteral("/Quorvane.ini")));
        QVERIFY(!QDir(work + QStringLiteral("/relative")).exists());
    }

    // The DOSBox program is asked for its version at start-up, in the background without any
    // run, and a later start knows the answer.
    void dosboxAskedOnceAcrossStarts() {
        const QString work = makeWorkFolder(QStringLiteral("asked"), true);
        writeFile(work + QStringLiteral("/dosbox"),
                  "#!/bin/sh\necho run >> \"$(dirname \"$0\")/runs\"\necho 'dosbox-staging, version 0.83.0'\n");
        QVERIFY(QFile::setPermissions(work + QStringLiteral("/dosbox"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        const QString cache = root_.filePath(QStringLiteral("home/.cache/Velmora/Quorvane/dosbox-versions"));
        for (int round = 0; round < 2; ++round) {
            QProcess& process = start(work);
            QVERIFY(waitUntilOwner(process));
            // The first start asks by itself; the second is given a while to ask (it must not).
            if (round == 0)
                QVERIFY(QTest::qWaitFor([&] { return readFile(cache).contains("0.83.0"); }, waitMs()));
            else
                QTest::qWait(1500);
            endWith(process, SIGTERM);
        }
        QCOMPARE(readFile(work + QStringLiteral("/runs")), QByteArray("run\n"));
    }
};

QTEST_GUILESS_MAIN(ProgramProcessTest)
#include "ProgramProcessTest.moc"
