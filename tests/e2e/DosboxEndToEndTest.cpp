// Runs entries in the real DOSBox and the configuration query through real processes. Every wait
// is bounded; DOSBox runs with SDL's dummy drivers and a temporary HOME, where it keeps its own
// configuration.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>

#include <signal.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "core/DosboxLauncher.h"
#include "core/EntryOptions.h"
#include "core/ProgramScan.h"
#include "core/RunConfig.h"
#include "shell/Processes.h"
#include "ProcessState.h"
#include "XServer.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

constexpr int kDosboxWaitMs = 60000;

std::string Slurp(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void Spit(const fs::path& path, const std::string& bytes, fs::perms mode = fs::perms::owner_read | fs::perms::owner_write) {
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << bytes;
    }
    fs::permissions(path, mode, fs::perm_options::replace);
}

const fs::perms kExecutable = fs::perms::owner_all;

std::string DosboxBinary() {
    const char* fromEnv = std::getenv("QV_DOSBOX");
    return fromEnv != nullptr && *fromEnv != '\0' ? fromEnv : "/usr/bin/dosbox";
}

// A DOS program that creates DONE.TXT in the current folder and exits with 0 (1 if it cannot):
// INT 21h AH=3Ch create, AH=3Eh close, AH=4Ch exit.
std::string MakeFileComProgram() {
    const unsigned char code[] = {
        0xB4, 0x3C,              // mov ah,3Ch
        0x31, 0xC9,              // xor cx,cx        ; normal attributes
        0xBA, 0x1B, 0x01,        // mov dx,011Bh     ; the file name below
        0xCD, 0x21,              // int 21h
        0x72, 0x0B,              // jc failed
        0x89, 0xC3,              // mov bx,ax        ; the handle
        0xB4, 0x3E,              // mov ah,3Eh
        0xCD, 0x21,              // int 21h
        0xB8, 0x00, 0x4C,        // mov ax,4C00h
        0xCD, 0x21,              // int 21h
        0xB8, 0x01, 0x4C,        // failed: mov ax,4C01h
        0xCD, 0x21,              // int 21h
        'D', 'O', 'N', 'E', '.', 'T', 'X', 'T', 0,
    };
    return std::string(reinterpret_cast<const char*>(code), sizeof code);
}

// Starts DOSBox as the product would, but waits for it so the test knows it ended by itself.
class WaitingStarter : public DetachedStarter {
public:
    bool StartDetached(const std::string& program, const std::vector<std::string>& arguments,
                       const std::string& workingFolder) override {
        QStringList list;
        for (const std::string& a : arguments) list.append(QString::fromLocal8Bit(a));
        QProcess process;
        process.setWorkingDirectory(QString::fromLocal8Bit(workingFolder));
        process.setStandardInputFile(QProcess::nullDevice());
        process.setStandardOutputFile(QProcess::nullDevice());
        process.setStandardErrorFile(QProcess::nullDevice());
        process.start(QString::fromLocal8Bit(program), list);
        started = process.waitForStarted(kDosboxWaitMs);
        finished = started && process.waitForFinished(kDosboxWaitMs);
        if (!finished) {
            process.kill();
            process.waitForFinished(5000);
        }
        exitCode = finished ? process.exitCode() : -1;
        lastArguments = arguments;
        return started;
    }
    bool started = false;
    bool finished = false;
    int exitCode = -1;
    std::vector<std::string> lastArguments;
};

class RecordingStarter : public DetachedStarter {
public:
    bool StartDetached(const std::string&, const std::vector<std::string>&, const std::string&) override {
        ++starts;
        return true;
    }
    int starts = 0;
};

class RecordingSink : public MessageSink {
public:
    void ShowMessage(MessageKind, const std::string& text) override { messages.push_back(text); }
    std::vector<std::string> messages;
};

template <typename Condition>
bool WaitFor(Condition condition, std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= end) return false;
        std::this_thread::sleep_for(50ms);
    }
    return true;
}

class DosboxEndToEnd : public ::testing::Test {
protected:
    void SetUp() override {
        static unsigned counter = 0;
        root_ = fs::temp_directory_path() /
                ("qv-e2e-" + std::to_string(std::random_device{}()) + "-" + std::to_string(counter++));
        for (const char* folder : {"home", "data", "dosbox", "games"}) fs::create_directories(root_ / folder);
        if (const char* home = std::getenv("HOME")) oldHome_ = home;
        ::setenv("HOME", (root_ / "home").c_str(), 1);
        ::setenv("SDL_VIDEODRIVER", "dummy", 0);
        ::setenv("SDL_AUDIODRIVER", "dummy", 0);

        Spit(root_ / "games" / "MKFILE.COM", MakeFileComProgram());
        Spit(root_ / "games" / "WRITE.BAT", "echo %1 > OUT.TXT\r\n");

        inputs_.settings.dosboxFolder = (root_ / "dosbox").string();
        inputs_.settings.autoClose = true;
        inputs_.settings.fullScreen = false;
        inputs_.settings.keepFullscreenAspect = false;
        inputs_.dataFolder = (root_ / "data").string() + "/";
        inputs_.screenWidth = 1280;
        inputs_.screenHeight = 800;
        inputs_.style = PathStyle::Posix;
        inputs_.dosboxProgramName = "dosbox";
    }
    void TearDown() override {
        if (oldHome_) ::setenv("HOME", oldHome_->c_str(), 1);
        else ::unsetenv("HOME");
        std::error_code ec;
        fs::remove_all(root_, ec);
    }

    void LinkRealDosbox() {
        ASSERT_TRUE(fs::exists(DosboxBinary())) << "DOSBox is not installed at " << DosboxBinary();
        fs::create_symlink(DosboxBinary(), root_ / "dosbox" / "dosbox");
    }

    // DOSBox's own default configuration, made by DOSBox in the temporary HOME.
    std::string DosboxDefaultConfig() {
        QtConsoleRunner runner;
        const std::string out = (root_ / "printconf.txt").string();
        const ConsoleRunResult result = runner.Run(DosboxBinary(), {"-printconf"}, root_.string(), out, kDosboxWaitMs);
        EXPECT_TRUE(result.success) << result.errorText;
        std::vector<std::string> lines;
        std::string error;
        EXPECT_TRUE(ReadLinesFromFile(out, lines, error)) << error;
        return lines.empty() ? std::string() : lines.front();
    }

    std::string Game(const char* name) const { return (root_ / "games" / name).string(); }

    fs::path root_;
    std::optional<std::string> oldHome_;
    DosboxLaunchInputs inputs_;
    RecordingSink sink_;
};

TEST_F(DosboxEndToEnd, EntriesRunAndDosboxClosesByItself) {
    LinkRealDosbox();
    fs::copy_file(DosboxDefaultConfig(), root_ / "dosbox" / "dosbox.conf");

    const struct {
        const char* program;
        const char* parameters;
        bool fullScreenAndAspect;
        const char* outputFile;
        std::string output;
    } cases[] = {
        {"MKFILE.COM", "", false, "DONE.TXT", ""},
        {"MKFILE.COM", " ignored ", true, "DONE.TXT", ""},
        // Without CALL, DOS would not come back from the batch file to run "exit".
        {"WRITE.BAT", "  hello  ", false, "OUT.TXT", "hello\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.program) + (c.fullScreenAndAspect ? " full screen" : ""));
        std::error_code ec;
        fs::remove(root_ / "games" / c.outputFile, ec);
        inputs_.settings.fullScreen = c.fullScreenAndAspect;
        inputs_.settings.keepFullscreenAspect = c.fullScreenAndAspect;
        inputs_.settings.hideConsole = c.fullScreenAndAspect;
        WaitingStarter starter;
        QtConsoleRunner runner;
        ASSERT_TRUE(RunApplication(inputs_, Game(c.program), c.parameters, starter, runner, sink_));
        EXPECT_TRUE(starter.finished) << "DOSBox did not end by itself";
        EXPECT_EQ(starter.exitCode, 0);
        ASSERT_TRUE(fs::exists(root_ / "games" / c.outputFile));
        EXPECT_EQ(Slurp(root_ / "games" / c.outputFile), c.output);
    }
    EXPECT_TRUE(sink_.messages.empty());
    EXPECT_FALSE(fs::exists(inputs_.dataFolder + "stdout.txt"));  // no query was needed
}

// The check for a DOSBox still running: a zombie has ended, though it still takes signals; a pid
// of 0 or less names no process of ours.
TEST(ProcessState, ZombieHasEnded) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) ::_exit(0);
    const bool zombie = WaitFor(
        [&] {
            std::ifstream stat("/proc/" + std::to_string(child) + "/stat");
            std::string line;
            std::getline(stat, line);
            return line.find(") Z ") != std::string::npos;
        },
        std::chrono::milliseconds(kDosboxWaitMs));
    EXPECT_TRUE(zombie);
    EXPECT_EQ(::kill(child, 0), 0);  // what a bare signal check would take for running
    EXPECT_FALSE(ProcessRunning(child));
    ::waitpid(child, nullptr, 0);
    EXPECT_TRUE(ProcessRunning(::getpid()));
    EXPECT_FALSE(ProcessRunning(0));
    EXPECT_FALSE(ProcessRunning(-1));
}

TEST_F(DosboxEndToEnd, DetachedStartRunsTheEntry) {
    LinkRealDosbox();
    fs::copy_file(DosboxDefaultConfig(), root_ / "dosbox" / "dosbox.conf");
    QtDetachedStarter starter;
    QtConsoleRunner runner;
    ASSERT_TRUE(RunApplication(inputs_, Game("MKFILE.COM"), "", starter, runner, sink_));
    const qint64 pid = starter.LastProcessId();
    ASSERT_GT(pid, 0);
    const bool ended = WaitFor([&] { return !ProcessRunning(pid); }, std::chrono::milliseconds(kDosboxWaitMs));
    if (!ended) KillProcess(pid);
    EXPECT_TRUE(ended) << "DOSBox did not end by itself";
    EXPECT_TRUE(fs::exists(root_ / "games" / "DONE.TXT"));
    EXPECT_TRUE(sink_.messages.empty());
}

// Every folder on the way holds a byte that is no UTF-8 (Latin-1 "Caf\xE9"): DOSBox, its HOME,
// the data folder and the game's folder. The configuration query, the run configuration and the
// detached start must hand the bytes on unchanged.
TEST_F(DosboxEndToEnd, Latin1FoldersRunTheEntry) {
    ASSERT_TRUE(fs::exists(DosboxBinary())) << "DOSBox is not installed at " << DosboxBinary();
    const fs::path latin1 = root_ / "Caf\xE9";
    for (const char* folder : {"home", "data", "dosbox", "games"}) fs::create_directories(latin1 / folder);
    ::setenv("HOME", (latin1 / "home").c_str(), 1);
    fs::create_symlink(DosboxBinary(), latin1 / "dosbox" / "dosbox");
    Spit(latin1 / "games" / "MKFILE.COM", MakeFileComProgram());
    inputs_.settings.dosboxFolder = (latin1 / "dosbox").string();
    inputs_.dataFolder = (latin1 / "data").string() + "/";

    QtDetachedStarter starter;
    QtConsoleRunner runner;
    ASSERT_TRUE(RunApplication(inputs_, (latin1 / "games" / "MKFILE.COM").string(), "", starter, runner, sink_));
    EXPECT_TRUE(sink_.messages.empty()) << sink_.messages.front();
    std::vector<std::string> lines;
    std::string error;
    ASSERT_TRUE(ReadLinesFromFile(inputs_.dataFolder + "stdout.txt", lines, error)) << error;
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front().rfind((latin1 / "home").string(), 0), 0u) << lines.front();

    const qint64 pid = starter.LastProcessId();
    ASSERT_GT(pid, 0);
    const bool ended = WaitFor([&] { return !ProcessRunning(pid); }, std::chrono::milliseconds(kDosboxWaitMs));
    if (!ended) KillProcess(pid);
    EXPECT_TRUE(ended) << "DOSBox did not end by itself";
    EXPECT_TRUE(fs::exists(latin1 / "games" / "DONE.TXT"));
}

TEST_F(DosboxEndToEnd, QueryFindsDosboxOwnConfiguration) {
    LinkRealDosbox();
    Spit(inputs_.dataFolder + "stdout.txt", "stale output from an earlier query\n");
    WaitingStarter starter;
    QtConsoleRunner runner;
    ASSERT_TRUE(RunApplication(inputs_, Game("MKFILE.COM"), "", starter, runner, sink_));
    EXPECT_TRUE(sink_.messages.empty());

    // DOSBox names (and on first use makes) its configuration under HOME.
    std::vector<std::string> lines;
    std::string error;
    ASSERT_TRUE(ReadLinesFromFile(inputs_.dataFolder + "stdout.txt", lines, error)) << error;
    ASSERT_FALSE(lines.empty());
    const std::string config = lines.front();
    EXPECT_EQ(config.rfind((root_ / "home").string(), 0), 0u) << config;
    ASSERT_TRUE(fs::is_regular_file(config));

    const std::string runConfig = Slurp(inputs_.dataFolder + "dosbox.conf");
    EXPECT_NE(runConfig.find("[autoexec]\r\n"), std::string::npos);
    EXPECT_NE(runConfig.find("mount C \"" + (root_ / "games").string() + "\"\r\nC:\r\nMKFILE.COM\r\nexit\r\n"),
              std::string::npos);
    EXPECT_LT(Slurp(config).size(), runConfig.size());
    EXPECT_TRUE(starter.finished);
    EXPECT_EQ(starter.lastArguments, (std::vector<std::string>{"-conf", inputs_.dataFolder + "dosbox.conf"}));
    EXPECT_TRUE(fs::exists(root_ / "games" / "DONE.TXT"));
}

TEST_F(DosboxEndToEnd, QueryFailuresWithRealProcesses) {
    const std::string stdoutFile = inputs_.dataFolder + "stdout.txt";
    const struct {
        const char* name;
        std::string script;
        fs::perms mode;
        int timeLimitMs;
        std::string message;
    } cases[] = {
        {"cannot be started", "#!/bin/sh\nexit 0\n", fs::perms::owner_read | fs::perms::owner_write, 30000,
         "Cannot run DOSBox to get the configuration file path.\r\nError D: Permission denied"},
        {"exits non-zero", "#!/bin/sh\necho /etc/hostname\nexit 3\n", kExecutable, 30000,
         "Error on getting the configuration file path: DOSBox returned a nonzero code 3."},
        {"writes nothing", "#!/bin/sh\nexit 0\n", kExecutable, 30000,
         "Cannot read the DOSBox's output at:\r\n" + stdoutFile},
        {"names a missing file", "#!/bin/sh\necho " + (root_ / "none.conf").string() + "\n", kExecutable, 30000,
         "Cannot find the DOSBox's configuration file. Try to use the Reset Options command in the DOSBox's Start "
         "menu folder."},
        {"never ends", "#!/bin/sh\nexec sleep 1000\n", kExecutable, 2000,
         "Cannot run DOSBox to get the configuration file path.\r\nError 6E: Timed out: the program did not end "
         "within 2 seconds and was stopped"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Spit(stdoutFile, "/etc/hostname\n");  // a stale answer must not be taken
        Spit(root_ / "dosbox" / "dosbox", c.script, c.mode);
        inputs_.queryTimeLimitMs = c.timeLimitMs;
        RecordingStarter starter;
        QtConsoleRunner runner;
        sink_.messages.clear();
        EXPECT_FALSE(RunApplication(inputs_, Game("MKFILE.COM"), "", starter, runner, sink_));
        EXPECT_EQ(sink_.messages, std::vector<std::string>{c.message});
        EXPECT_EQ(starter.starts, 0);
        EXPECT_FALSE(fs::exists(inputs_.dataFolder + "dosbox.conf"));
    }
}

TEST(ConsoleRunner, ReportsExitCodesErrorsAndOutput) {
    const fs::path folder = fs::temp_directory_path() / ("qv-runner-" + std::to_string(std::random_device{}()));
    fs::create_directories(folder);
    const std::string out = (folder / "out.txt").string();
    const struct {
        const char* name;
        std::string program;
        std::vector<std::string> arguments;
        ConsoleRunResult expected;
        std::optional<std::string> output;
    } cases[] = {
        {"exit code", "/bin/sh", {"-c", "exit 7"}, {true, 7, 0, {}}, ""},
        {"output and folder", "/bin/sh", {"-c", "pwd; echo done"}, {true, 0, 0, {}}, folder.string() + "\ndone\n"},
        {"killed by a signal", "/bin/sh", {"-c", "kill -9 $$"}, {true, 128 + 9, 0, {}}, ""},
        {"missing program", (folder / "none").string(), {}, {false, 0, 2, "No such file or directory"}, std::nullopt},
        {"a folder", folder.string(), {}, {false, 0, 13, "Permission denied"}, std::nullopt},
    };
    const ConsoleRunResult noFolder =
        QtConsoleRunner().Run("/bin/sh", {"-c", "exit 0"}, folder.string(), (folder / "no" / "out.txt").string(), 30000);
    EXPECT_FALSE(noFolder.success);
    EXPECT_EQ(noFolder.errorCode, 2u);
    EXPECT_EQ(noFolder.errorText, "No such file or directory");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::error_code ec;
        fs::remove(out, ec);
        QtConsoleRunner runner;
        const ConsoleRunResult result = runner.Run(c.program, c.arguments, folder.string(), out, 30000);
        EXPECT_EQ(result.success, c.expected.success);
        EXPECT_EQ(result.exitCode, c.expected.exitCode);
        EXPECT_EQ(result.errorCode, c.expected.errorCode);
        EXPECT_EQ(result.errorText, c.expected.errorText);
        if (c.output) {
            EXPECT_EQ(Slurp(out), *c.output);
        }
    }
    std::error_code ec;
    fs::remove_all(folder, ec);
}

TEST(ConsoleRunner, KeepsTheGuiAliveWhileWaiting) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    int argc = 1;
    char name[] = "e2e_tests";
    char* argv[] = {name, nullptr};
    QGuiApplication app(argc, argv);
    bool timerRan = false;
    bool busyCursorShown = false;
    QTimer::singleShot(0, [&] {
        timerRan = true;
        busyCursorShown = QGuiApplication::overrideCursor() != nullptr;
    });
    QtConsoleRunner runner;
    const ConsoleRunResult result = runner.Run("/bin/sh", {"-c", "sleep 1"}, "/", {}, 30000);
    EXPECT_TRUE(result.success);
    EXPECT_TRUE(timerRan);
    EXPECT_TRUE(busyCursorShown);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// ---- an entry's own options with each real DOSBox -------------------------------

// The real DOSBox builds kept beside the project: ../shared/dosbox-variants from the project's
// root, found above this program (QV_DOSBOX_VARIANTS names another place).
fs::path VariantsFolder() {
    if (const char* fromEnv = std::getenv("QV_DOSBOX_VARIANTS"); fromEnv != nullptr && *fromEnv != '\0') return fromEnv;
    std::error_code ec;
    for (fs::path dir = fs::read_symlink("/proc/self/exe", ec).parent_path(); !ec && !dir.empty();
         dir = dir.parent_path()) {
        if (fs::exists(dir / "CMakeLists.txt") && fs::is_directory(dir / "src" / "core"))
            return dir.parent_path() / "shared" / "dosbox-variants";
        if (dir == dir.parent_path()) break;
    }
    return {};
}

// Sets an environment variable for as long as the object lives (unset with nullptr).
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value != nullptr) ::setenv(name, value, 1);
        else ::unsetenv(name);
    }
    ~ScopedEnv() {
        if (old_) ::setenv(name_.c_str(), old_->c_str(), 1);
        else ::unsetenv(name_.c_str());
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    std::string name_;
    std::optional<std::string> old_;
};

// Asks the real program for its version, as the program does before a run.
class ProcessVersionQuery : public DosboxVersionQuery {
public:
    std::optional<std::string> VersionOutput(const std::string& program) override {
        QStringList arguments;
        for (const std::string& a : DosboxVersionArguments()) arguments.append(QString::fromStdString(a));
        QProcess process;
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.setStandardInputFile(QProcess::nullDevice());
        process.start(QString::fromLocal8Bit(program), arguments);
        if (!process.waitForFinished(30000)) {
            process.kill();
            process.waitForFinished(5000);
            return std::nullopt;
        }
        return process.readAll().toStdString();
    }
};

struct VariantCase {
    const char* name;
    std::string program;     // below the variants folder, or absolute
    bool needsX;
    std::string memoryMark;  // what its MEM prints with 8 MB of memory
    std::vector<std::string> switches;  // in front of "-conf"
};

void PrintTo(const VariantCase& c, std::ostream* os) { *os << c.name; }

class EntryOptionsEndToEnd : public DosboxEndToEnd, public ::testing::WithParamInterface<VariantCase> {
protected:
    // Finds the case's DOSBox and genisoimage (for the CD images); says why not when one is missing.
    static std::string MissingTools(const VariantCase& c, fs::path& program, QString& genisoimage) {
        program = c.program;
        if (program.is_relative()) {
            const fs::path variants = VariantsFolder();
            if (variants.empty() || !fs::is_directory(variants))
                return "the real DOSBox builds are not there (kept in ../shared/dosbox-variants/ beside the project, or "
                       "where QV_DOSBOX_VARIANTS names)";
            program = variants / program;
        }
        if (!fs::exists(program)) return program.string() + " is not there";
        genisoimage = QStandardPaths::findExecutable("genisoimage");
        if (genisoimage.isEmpty()) return "genisoimage is not installed (Debian package genisoimage): no CD image";
        return {};
    }
};

// An entry whose options bring a CD image, 8 MB of memory and a variable: its batch file lists
// the disc on D:, writes what MEM says and the variable to a file on its own drive.
TEST_P(EntryOptionsEndToEnd, CdImageMemoryAndStartLines) {
    const VariantCase& c = GetParam();
    fs::path program;
    QString genisoimage;
    if (const std::string missing = MissingTools(c, program, genisoimage); !missing.empty()) GTEST_SKIP() << missing;

    // The disc: one file and a volume name.
    fs::create_directories(root_ / "disc");
    Spit(root_ / "disc" / "DISCFILE.TXT", "on the disc\r\n");
    QProcess make;
    make.start(genisoimage, {"-quiet", "-V", "QVDISC", "-o", QString::fromStdString((root_ / "disc.iso").string()),
                             QString::fromStdString((root_ / "disc").string())});
    ASSERT_TRUE(make.waitForFinished(kDosboxWaitMs) && make.exitCode() == 0) << make.readAllStandardError().toStdString();

    const std::string batch = Game("LIST.BAT");
    Spit(batch, "@ECHO OFF\r\nDIR D:\\ > C:\\OUT.TXT\r\nMEM >> C:\\OUT.TXT\r\nECHO VAR=%QVVAR% >> C:\\OUT.TXT\r\n");
    inputs_.catalogFile = (root_ / "data" / "apps.txt").string();
    inputs_.entryName = "Disc";
    ProcessVersionQuery query;
    inputs_.versionQuery = &query;
    EntryOptions options;
    options.SetDosbox(program.string());
    options.SetCdImages({(root_ / "disc.iso").string()});
    options.SetValue("dosbox", "memsize", "8");
    options.SetAutoexecLines({"SET QVVAR=hello"});
    std::error_code ec;
    ASSERT_TRUE(WriteEntryOptions(inputs_.catalogFile, inputs_.entryName, batch, options, ec)) << ec.message();

    // DOSBox keeps its own configuration in the temporary HOME; DOSBox-X gets an X server.
    const ScopedEnv config("XDG_CONFIG_HOME", (root_ / "home" / ".config").c_str());
    std::unique_ptr<XServer> x;
    std::optional<ScopedEnv> display, video;
    if (c.needsX) {
        x = std::make_unique<XServer>();
        if (x->Display().empty()) GTEST_SKIP() << "no X server could be started (Debian package xvfb)";
        display.emplace("DISPLAY", x->Display().c_str());
        video.emplace("SDL_VIDEODRIVER", nullptr);
    }

    WaitingStarter starter;
    QtConsoleRunner runner;
    ASSERT_TRUE(RunApplication(inputs_, batch, "", starter, runner, sink_));
    EXPECT_TRUE(sink_.messages.empty());
    EXPECT_TRUE(starter.finished) << "DOSBox did not end by itself";
    std::vector<std::string> arguments = c.switches;  // the entry's DOSBox, run as that variant expects
    arguments.insert(arguments.end(), {"-conf", inputs_.dataFolder + "dosbox.conf"});
    EXPECT_EQ(starter.lastArguments, arguments);
    std::string out;
    for (const auto& file : fs::directory_iterator(root_ / "games"))
        if (QString::fromStdString(file.path().filename().string()).compare("out.txt", Qt::CaseInsensitive) == 0)
            out = Slurp(file.path());
    EXPECT_NE(out.find("DISCFILE TXT"), std::string::npos) << out;
    EXPECT_NE(out.find(c.memoryMark), std::string::npos) << out;
    EXPECT_NE(out.find("VAR=hello"), std::string::npos) << out;
    EXPECT_TRUE(fs::is_directory(EntryFolderFor(inputs_.catalogFile, inputs_.entryName, batch) + "captures"));
}

// A game installed by GOG's installer, imported and run with the user's DOSBox: its CD (a cue
// sheet naming a .gog image) on D:, its memory setting, never GOG's own DOSBox. Its saves folder
// is laid over C: where DOSBox has overlays (the file the game writes lands there), and left
// out on DOSBox 0.74.
TEST_P(EntryOptionsEndToEnd, GogGameRunsWithItsCdAndSettings) {
    const VariantCase& c = GetParam();
    fs::path program;
    QString genisoimage;
    if (const std::string missing = MissingTools(c, program, genisoimage); !missing.empty()) GTEST_SKIP() << missing;

    const fs::path game = root_ / "games" / "Gog Quest";
    fs::create_directories(game / "DOSBOX");
    fs::create_directories(game / "Quest");
    fs::create_directories(game / "cloud_saves");
    fs::create_directories(root_ / "disc");
    Spit(root_ / "disc" / "DISCFILE.TXT", "on the disc\r\n");
    QProcess make;
    make.start(genisoimage, {"-quiet", "-V", "QVDISC", "-o", QString::fromStdString((game / "GAME.GOG").string()),
                             QString::fromStdString((root_ / "disc").string())});
    ASSERT_TRUE(make.waitForFinished(kDosboxWaitMs) && make.exitCode() == 0) << make.readAllStandardError().toStdString();
    Spit(game / "Game.ins", "FILE \"GAME.GOG\" BINARY\r\n  TRACK 01 MODE1/2048\r\n    INDEX 01 00:00:00\r\n");
    Spit(game / "goggame-1207650001.info",
         R"({"name": "Gog Quest", "playTasks": [{"isPrimary": true, "category": "game", "type": "FileTask",)"
         R"( "path": "DOSBOX\\dosbox.exe", "workingDir": "DOSBOX", "arguments":)"
         R"( "-conf \"..\\dosbox_quest.conf\" -conf \"..\\dosbox_quest_single.conf\" -noconsole -c \"exit\""}]})");
    Spit(game / "dosbox_quest.conf", "[sdl]\r\nfullscreen=true\r\noutput=ddraw\r\n[dosbox]\r\nmemsize=8\r\n[autoexec]\r\n");
    Spit(game / "DOSBOX_QUEST_SINGLE.CONF",
         "[autoexec]\r\n@echo off\r\nmount C \"..\"\r\nmount C \"..\\cloud_saves\" -t overlay\r\n"
         "imgmount d \"..\\game.ins\" -t iso -fs iso\r\nc:\r\ncd QUEST\r\ngame.bat\r\nexit\r\n");
    Spit(game / "DOSBOX" / "DOSBox.exe", "MZ");
    Spit(game / "Quest" / "GAME.BAT", "@ECHO OFF\r\nDIR D:\\ > C:\\OUT.TXT\r\nMEM >> C:\\OUT.TXT\r\n");

    const std::atomic<bool> cancel = false;
    const std::vector<ProgramCandidate> found = ScanForPrograms({game.string()}, {}, cancel);
    ASSERT_EQ(found.size(), 1u);
    const ProgramCandidate& entry = found.front();
    ASSERT_EQ(entry.executable, (game / "Quest" / "GAME.BAT").string());
    inputs_.catalogFile = (root_ / "data" / "apps.txt").string();
    inputs_.entryName = entry.name;
    EntryOptions options = EntryOptions::FromBytes(entry.options);
    options.SetDosbox(program.string());
    std::error_code ec;
    ASSERT_TRUE(WriteEntryOptions(inputs_.catalogFile, entry.name, entry.executable, options, ec)) << ec.message();
    ProcessVersionQuery query;
    inputs_.versionQuery = &query;

    const ScopedEnv config("XDG_CONFIG_HOME", (root_ / "home" / ".config").c_str());
    std::unique_ptr<XServer> x;
    std::optional<ScopedEnv> display, video;
    if (c.needsX) {
        x = std::make_unique<XServer>();
        if (x->Display().empty()) GTEST_SKIP() << "no X server could be started (Debian package xvfb)";
        display.emplace("DISPLAY", x->Display().c_str());
        video.emplace("SDL_VIDEODRIVER", nullptr);
    }

    WaitingStarter starter;
    QtConsoleRunner runner;
    ASSERT_TRUE(RunApplication(inputs_, entry.executable, "", starter, runner, sink_));
    EXPECT_TRUE(sink_.messages.empty());
    EXPECT_TRUE(starter.finished) << "DOSBox did not end by itself";
    std::vector<std::string> arguments = c.switches;
    arguments.insert(arguments.end(), {"-conf", inputs_.dataFolder + "dosbox.conf"});
    EXPECT_EQ(starter.lastArguments, arguments);
    const bool overlays = std::string(c.name) != "Dosbox074";  // DOSBox 0.74 has no overlay mounts
    std::string out;
    for (const fs::path& folder : {game, game / "cloud_saves"})
        for (const auto& file : fs::directory_iterator(folder))
            if (QString::fromStdString(file.path().filename().string()).compare("out.txt", Qt::CaseInsensitive) == 0) {
                EXPECT_EQ(folder == game / "cloud_saves", overlays) << "the game wrote into " << folder.string();
                out = Slurp(file.path());
            }
    EXPECT_NE(out.find("DISCFILE TXT"), std::string::npos) << out;
    EXPECT_NE(out.find(c.memoryMark), std::string::npos) << out;
    const std::string runConfig = Slurp(inputs_.dataFolder + "dosbox.conf");
    EXPECT_EQ(runConfig.find("-t overlay") != std::string::npos, overlays) << runConfig;
    EXPECT_EQ(runConfig.find("fullscreen=true"), std::string::npos) << runConfig;
}

INSTANTIATE_TEST_SUITE_P(
    EachDosbox, EntryOptionsEndToEnd,
    ::testing::Values(VariantCase{"Dosbox074", DosboxBinary(), false, "6976 Kb free extended memory", {}},
                      VariantCase{"Staging", "staging/dosbox", false, "7,168K", {"--noprimaryconf", "--nolocalconf"}},
                      VariantCase{"DosboxX", "dosbox-x/dosbox-x", true, "7,168K", {}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
