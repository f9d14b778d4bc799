// Programs started from paths whose bytes are no UTF-8 (a folder "Caf\xE9", Latin-1): the program,
// its arguments, its working folder and its output file must reach the system byte for byte.
// Also what a started program inherits (signals, descriptors), start failures, the time limit,
// and that only our own children are reaped.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "shell/DosboxVersionQuery.h"
#include "shell/Opener.h"
#include "shell/Processes.h"
#include "shell/SystemFolders.h"
#include "../core/WholeFile.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

const std::string kLatin1Name = "Caf\xE9";              // not UTF-8
const std::string kLatin1Argument = "na\xEFve \xE9t\xE9";  // not UTF-8, with a blank

bool WaitFor(const std::function<bool()>& done, std::chrono::milliseconds limit = 20s) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() >= end) return false;
        std::this_thread::sleep_for(10ms);
    }
    return true;
}

bool Running(pid_t pid) {
    if (pid <= 0 || ::kill(pid, 0) != 0) return false;
    const std::string stat = Slurp("/proc/" + std::to_string(pid) + "/stat");
    const auto close = stat.rfind(')');
    return !(close != std::string::npos && close + 2 < stat.size() && stat[close + 2] == 'Z');
}

class ProcessSpawnTest : public ::testing::Test {
protected:
    void SetUp() override {
        base_ = fs::canonical(scratch_.path()).string();
        folder_ = fs::path(base_) / kLatin1Name;
        fs::create_directories(folder_);
        // Writes its arguments, one a line, its folder, its pid and its parent's pid to "seen"
        // beside it (whole, by renaming), then "out" to standard output.
        script_ = folder_ / "show";
        Spit(script_,
             "#!/bin/sh\n"
             "here=$(dirname \"$0\")\n"
             "{ for a in \"$@\"; do printf '%s\\n' \"$a\"; done; pwd -P; echo $$; echo $PPID; } > \"$here/seen.tmp\"\n"
             "mv \"$here/seen.tmp\" \"$here/seen\"\n"
             "echo out\n");
        fs::permissions(script_, fs::perms::owner_all);
    }

    // What the script wrote, for the arguments given and the folder it ran in.
    std::string Expected(const std::vector<std::string>& arguments) const {
        std::string text;
        for (const std::string& argument : arguments) text += argument + "\n";
        return text + folder_.string() + "\n";
    }
    // "seen" without its last two lines (the pids), and those two.
    static void SplitSeen(const std::string& seen, std::string& head, pid_t& pid, pid_t& parent) {
        const auto last = seen.rfind('\n', seen.size() - 2);
        const auto middle = seen.rfind('\n', last - 1);
        head = seen.substr(0, middle + 1);
        pid = std::atoi(seen.substr(middle + 1, last - middle - 1).c_str());
        parent = std::atoi(seen.substr(last + 1).c_str());
    }

    ScratchFolder scratch_;
    std::string base_;  // the scratch folder, links resolved
    fs::path folder_;
    fs::path script_;
};

TEST_F(ProcessSpawnTest, DetachedStartKeepsTheBytesAndOutlivesUs) {
    // A child of ours that no start may reap.
    const pid_t other = ::fork();
    ASSERT_GE(other, 0);
    if (other == 0) ::_exit(5);

    const std::vector<std::string> arguments = {kLatin1Argument, "", "two  words"};
    QtDetachedStarter starter;
    ASSERT_TRUE(starter.StartDetached(script_.string(), arguments, folder_.string()));
    ASSERT_TRUE(WaitFor([&] { return fs::exists(folder_ / "seen"); }));
    std::string head;
    pid_t pid = 0;
    pid_t parent = 0;
    SplitSeen(Slurp(folder_ / "seen"), head, pid, parent);
    EXPECT_EQ(head, Expected(arguments));
    EXPECT_EQ(starter.LastProcessId(), pid);  // the program itself, not a process in between
    EXPECT_NE(parent, ::getpid());            // not our child: it lives on after we end

    int status = 0;
    ASSERT_EQ(::waitpid(other, &status, 0), other);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 5);
}

TEST_F(ProcessSpawnTest, ConsoleRunKeepsTheBytes) {
    const pid_t other = ::fork();
    ASSERT_GE(other, 0);
    if (other == 0) ::_exit(5);

    const std::vector<std::string> arguments = {kLatin1Argument, "-x"};
    const fs::path out = folder_ / ("out " + kLatin1Name + ".txt");
    const ConsoleRunResult result = QtConsoleRunner().Run(script_.string(), arguments, folder_.string(), out.string(), 30000);
    ASSERT_TRUE(result.success) << result.errorText;
    EXPECT_EQ(result.exitCode, 0u);
    EXPECT_EQ(Slurp(out), "out\n");
    std::string head;
    pid_t pid = 0;
    pid_t parent = 0;
    SplitSeen(Slurp(folder_ / "seen"), head, pid, parent);
    EXPECT_EQ(head, Expected(arguments));
    EXPECT_EQ(parent, ::getpid());

    int status = 0;
    ASSERT_EQ(::waitpid(other, &status, 0), other);  // still ours to reap
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 5);
}

// The program installs handlers for termination signals and keeps descriptors of its own: a
// started program gets neither, nor our blocked or ignored signals.
TEST_F(ProcessSpawnTest, ChildStartsWithDefaultSignalsAndOnlyStandardDescriptors) {
    const int leaked = ::open("/dev/null", O_RDONLY);  // no close-on-exec
    ASSERT_GE(leaked, 3);
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    struct sigaction previous {};
    ASSERT_EQ(::sigaction(SIGUSR1, &ignore, &previous), 0);
    sigset_t blocked;
    sigset_t oldMask;
    sigemptyset(&blocked);
    sigaddset(&blocked, SIGUSR2);
    ASSERT_EQ(::pthread_sigmask(SIG_BLOCK, &blocked, &oldMask), 0);

    const fs::path out = folder_ / "status";
    const ConsoleRunResult result = QtConsoleRunner().Run(
        "/bin/sh",
        // Only built-in commands before the status is read: the shell blocks signals around its
        // own forks.
        {"-c", "while read -r k v; do case $k in SigBlk:|SigIgn:) echo $k $v;; esac; done < /proc/$$/status; ls /proc/$$/fd"},
        folder_.string(), out.string(), 30000);

    ::pthread_sigmask(SIG_SETMASK, &oldMask, nullptr);
    ::sigaction(SIGUSR1, &previous, nullptr);
    ::close(leaked);
    ASSERT_TRUE(result.success) << result.errorText;
    EXPECT_EQ(Slurp(out), "SigBlk: 0000000000000000\nSigIgn: 0000000000000000\n0\n1\n2\n");
}

TEST_F(ProcessSpawnTest, StartFailuresNameTheirCause) {
    Spit(folder_ / "not-executable", "#!/bin/sh\nexit 0\n");
    fs::permissions(folder_ / "not-executable", fs::perms::owner_read | fs::perms::owner_write);
    Spit(folder_ / "no-format", "\x01\x02\x03\x04 nothing a system runs\n");
    fs::permissions(folder_ / "no-format", fs::perms::owner_all);
    const struct {
        const char* name;
        fs::path program;
        fs::path workingFolder;
        int error;
    } cases[] = {
        {"missing program", folder_ / "none", folder_, ENOENT},
        {"not executable", folder_ / "not-executable", folder_, EACCES},
        {"a folder", folder_, folder_, EACCES},
        {"no known format", folder_ / "no-format", folder_, ENOEXEC},
        {"missing working folder", script_, folder_ / "gone", ENOENT},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ConsoleRunResult result =
            QtConsoleRunner().Run(c.program.string(), {}, c.workingFolder.string(), (folder_ / "out").string(), 30000);
        EXPECT_FALSE(result.success);
        EXPECT_EQ(result.errorCode, static_cast<std::uint32_t>(c.error));
        EXPECT_EQ(result.errorText, std::generic_category().message(c.error));

        QtDetachedStarter starter;
        EXPECT_FALSE(starter.StartDetached(c.program.string(), {}, c.workingFolder.string()));
        EXPECT_EQ(starter.LastProcessId(), 0);
    }
    EXPECT_FALSE(fs::exists(folder_ / "seen"));
}

TEST_F(ProcessSpawnTest, TimeLimitKillsAndReapsAndSignalsGiveShellCodes) {
    const fs::path pidFile = folder_ / "pid";
    const ConsoleRunResult late = QtConsoleRunner().Run(
        "/bin/sh", {"-c", "echo $$ > \"$1\"; exec sleep 30", "sh", pidFile.string()}, folder_.string(), {}, 1500);
    EXPECT_FALSE(late.success);
    EXPECT_EQ(late.errorCode, kRunnerErrorTimedOut);
    EXPECT_EQ(late.errorText, "Timed out: the program did not end within 1.5 seconds and was stopped");
    const pid_t pid = std::atoi(Slurp(pidFile).c_str());
    ASSERT_GT(pid, 0);
    EXPECT_FALSE(Running(pid));
    EXPECT_EQ(::kill(pid, 0), -1) << "killed but not reaped";

    const struct {
        const char* script;
        std::uint32_t exitCode;
    } cases[] = {
        {"exit 3", 3},
        {"kill -TERM $$", 128 + SIGTERM},  // the default action, whatever we do with SIGTERM
        {"kill -HUP $$", 128 + SIGHUP},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        const ConsoleRunResult result = QtConsoleRunner().Run("/bin/sh", {"-c", c.script}, folder_.string(), {}, 30000);
        EXPECT_TRUE(result.success) << result.errorText;
        EXPECT_EQ(result.exitCode, c.exitCode);
    }
}

TEST_F(ProcessSpawnTest, VersionQueryRunsAProgramInALatin1Folder) {
    const fs::path program = folder_ / "dosbox";
    Spit(program, "#!/bin/sh\necho 'DOSBox version 0.74-3'\necho 'to standard error' >&2\n");
    fs::permissions(program, fs::perms::owner_all);
    DosboxVersionAnswers answers("");
    EXPECT_EQ(QtDosboxVersionQuery(answers).VersionOutput(program.string()),
              "DOSBox version 0.74-3\nto standard error\n");
}

// A question under way ends when the answers are stopped: its program is killed, long before its
// time limit.
TEST_F(ProcessSpawnTest, StoppedVersionQueryKillsItsProgram) {
    const fs::path program = folder_ / "dosbox";
    Spit(program,
         "#!/bin/sh\n"
         "here=$(dirname \"$0\")\n"
         "sleep 30 & echo $! > \"$here/sleeper\"; echo $$ > \"$here/pid\"\n"
         "wait $!\n"
         "echo late > \"$here/late\"\n");
    fs::permissions(program, fs::perms::owner_all);
    {
        DosboxVersionAnswers answers("");
        answers.Prefetch(program.string(), 60000);
        ASSERT_TRUE(WaitFor([&] { return !Slurp(folder_ / "pid").empty(); }));
        answers.Stop();
    }
    const pid_t pid = std::atoi(Slurp(folder_ / "pid").c_str());
    const pid_t sleeper = std::atoi(Slurp(folder_ / "sleeper").c_str());
    EXPECT_EQ(::kill(pid, 0), -1) << "still there";
    EXPECT_FALSE(fs::exists(folder_ / "late"));
    if (sleeper > 0 && Running(sleeper)) ::kill(sleeper, SIGKILL);  // left behind by the killed shell
}

TEST_F(ProcessSpawnTest, DocumentUrlKeepsThePathBytes) {
    const std::string base = folder_.string();
    const struct {
        const char* name;
        std::string pathOrAddress;
        std::string encoded;
    } cases[] = {
        {"latin-1 file", base + "/read me.txt", "file://" + base_ + "/Caf%E9/read%20me.txt"},
        {"cleaned", base + "/x/../a#b?.txt", "file://" + base_ + "/Caf%E9/a%23b%3F.txt"},
        {"utf-8 file", "/tmp/Caf\xC3\xA9.txt", "file:///tmp/Caf%C3%A9.txt"},
        {"web address", "https://www.example.com/a?b=c#d", "https://www.example.com/a?b=c#d"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DocumentUrl(c.pathOrAddress).toEncoded().toStdString(), c.encoded);
    }
    // A relative path is taken from the current folder.
    const fs::path old = fs::current_path();
    fs::current_path(folder_);
    const std::string relative = DocumentUrl("sub/f.txt").toEncoded().toStdString();
    fs::current_path(old);
    EXPECT_EQ(relative, "file://" + base_ + "/Caf%E9/sub/f.txt");
}

TEST_F(ProcessSpawnTest, SystemFoldersGiveTheSystemsBytes) {
    std::vector<std::pair<std::string, std::optional<std::string>>> saved;
    for (const char* name : {"HOME", "XDG_CONFIG_HOME"}) {
        const char* value = std::getenv(name);
        saved.emplace_back(name, value != nullptr ? std::optional<std::string>(value) : std::nullopt);
    }
    ::setenv("XDG_CONFIG_HOME", (folder_ / "config").c_str(), 1);
    EXPECT_EQ(SpecialFolderPath(CSIDL_APPDATA), (folder_ / "config").string());
    EXPECT_TRUE(fs::is_directory(folder_ / "config"));
    ::setenv("XDG_CONFIG_HOME", "relative", 1);  // not absolute: not taken
    ::setenv("HOME", (folder_.string() + "/").c_str(), 1);
    EXPECT_EQ(SpecialFolderPath(CSIDL_APPDATA), (folder_ / ".config").string());
    EXPECT_TRUE(fs::is_directory(folder_ / ".config"));
    for (const auto& [name, value] : saved) {
        if (value) ::setenv(name.c_str(), value->c_str(), 1);
        else ::unsetenv(name.c_str());
    }

    const fs::path old = fs::current_path();
    fs::current_path(folder_);
    const std::string current = CurrentFolderPath();
    fs::current_path(old);
    EXPECT_EQ(current, folder_.string());

    const std::string executable = ExecutableFilePath();
    EXPECT_TRUE(fs::is_regular_file(executable)) << executable;
    EXPECT_EQ(fs::path(executable).filename(), "unit_tests");
}

}  // namespace
