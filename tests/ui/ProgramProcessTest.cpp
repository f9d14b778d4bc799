// The real program binary on the offscreen platform: a second start for the same catalog hands
// over to the first and ends with 0, a start for another catalog runs beside it, and SIGTERM runs
// the shut-down sequence, also while a start-up message box is open.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <memory>

#ifndef _WIN32
#include <signal.h>
#endif

namespace {

// The machine may be busy: these are limits, not expectations, and short enough that a start that
// hangs fails at its own line well inside the test runner's limit for the whole program.
constexpr int LongWaitMs = 30000;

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

}  // namespace

class ProgramProcessTest : public QObject {
    Q_OBJECT

    QTemporaryDir root_;

    QString program() const { return QCoreApplication::applicationDirPath() + QStringLiteral("/quorvane"); }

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

    std::unique_ptr<QProcess> start(const QString& workFolder) {
        auto process = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("HOME"), root_.filePath(QStringLiteral("home")));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), root_.filePath(QStringLiteral("home/.config")));
        process->setProcessEnvironment(env);
        process->setWorkingDirectory(workFolder);
        process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process->start(program(), {});
        return process;
    }

    // The first start holds the lock beside its catalog once its signal handling is in place.
    static bool waitUntilOwner(QProcess& process, const QString& workFolder) {
        if (!process.waitForStarted(LongWaitMs)) return false;
        const bool owner = QTest::qWaitFor(
            [&] { return QFile::exists(workFolder + QStringLiteral("/apps.txt.lock")); }, LongWaitMs);
        return owner && process.state() == QProcess::Running;
    }

    static void terminate(QProcess& process) {
#ifndef _WIN32
        QCOMPARE(::kill(static_cast<pid_t>(process.processId()), SIGTERM), 0);
#endif
        QVERIFY(process.waitForFinished(LongWaitMs));
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 0);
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

    void secondStartHandsOverAndSigtermShutsDown() {
        const QString work = makeWorkFolder(QStringLiteral("one"), true);
        const QString other = makeWorkFolder(QStringLiteral("two"), true);
        auto first = start(work);
        QVERIFY(waitUntilOwner(*first, work));

        auto beside = start(other);  // another catalog: its own window
        QVERIFY(waitUntilOwner(*beside, other));

        auto second = start(work);
        QVERIFY(second->waitForFinished(LongWaitMs));
        QCOMPARE(second->exitStatus(), QProcess::NormalExit);
        QCOMPARE(second->exitCode(), 0);
        QCOMPARE(first->state(), QProcess::Running);
        QCOMPARE(beside->state(), QProcess::Running);

        terminate(*first);
        terminate(*beside);
        const QByteArray settings = readFile(work + QStringLiteral("/Quorvane.ini"));
        QVERIFY2(settings.contains("\r\nWidth=") && settings.contains("\r\nShowStatusBar=1\r\n"), settings.constData());
        QVERIFY(settings.contains("DOSBoxFolder="));
        QCOMPARE(readFile(work + QStringLiteral("/apps.txt")), CatalogBytes);
        QVERIFY(!QFile::exists(work + QStringLiteral("/apps.txt.lock")));
    }

    // No DOSBox folder: start-up shows its message box before the window; SIGTERM closes it and
    // the program ends through its shut-down.
    void sigtermDuringStartUpMessage() {
        const QString work = makeWorkFolder(QStringLiteral("three"), false);
        auto process = start(work);
        QVERIFY(waitUntilOwner(*process, work));
        terminate(*process);
        QVERIFY(readFile(work + QStringLiteral("/Quorvane.ini")).contains("\r\nWidth="));
        QCOMPARE(readFile(work + QStringLiteral("/apps.txt")), CatalogBytes);
    }

    // A lock left by an owner that was killed is taken over by the next start, which also sweeps
    // the new catalog file that a write cut short left beside the catalog.
    void staleLockIsTakenOver() {
        const QString work = makeWorkFolder(QStringLiteral("four"), true);
        auto killed = start(work);
        QVERIFY(waitUntilOwner(*killed, work));
        killed->kill();
        QVERIFY(killed->waitForFinished(LongWaitMs));
        QVERIFY(QFile::exists(work + QStringLiteral("/apps.txt.lock")));
        writeFile(work + QStringLiteral("/apps.txt.tmp-5EED"), "half a catalog");

        auto next = start(work);
        QVERIFY(next->waitForStarted(LongWaitMs));
        QTRY_VERIFY_WITH_TIMEOUT(readFile(work + QStringLiteral("/apps.txt.lock")).startsWith(
                                     QByteArray::number(next->processId())),
                                 LongWaitMs);
        QCOMPARE(next->state(), QProcess::Running);
        QTRY_VERIFY_WITH_TIMEOUT(!QFile::exists(work + QStringLiteral("/apps.txt.tmp-5EED")), LongWaitMs);
        terminate(*next);
    }
};

QTEST_GUILESS_MAIN(ProgramProcessTest)
#include "ProgramProcessTest.moc"
