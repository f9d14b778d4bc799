// What the catalog and settings writes leave on disk when the writing process is killed, and when
// the folder takes no new file.
#include <gtest/gtest.h>

#ifndef _WIN32
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <random>
#include <thread>

#include "CatalogTestSupport.h"
#include "core/CatalogFile.h"
#include "core/FileIO.h"
#include "core/IniFile.h"
#include "core/Texts.h"
#include "core/TextUtil.h"

extern char** environ;

namespace {

using namespace catalog_test;

Catalog BigCatalog(const std::string& prefix, std::size_t count) {
    Catalog catalog;
    catalog.groups = {prefix + " games", prefix + " tools"};
    catalog.entries.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        CatalogEntry e;
        e.name = prefix + std::to_string(i);
        e.pathToExecutable = "C:\\DOS\\" + e.name + "\\RUN.EXE";
        e.parameters = "-p " + std::to_string(i);
        e.description = "entry number " + std::to_string(i);
        e.groupIndex = static_cast<std::int32_t>(i % 2);
        catalog.entries.push_back(std::move(e));
    }
    return catalog;
}

// A child process writing the two catalogs over each other without end, killed at random moments:
// the file is always one of them, whole.
TEST(SafeWriteTest, KilledWriterLeavesOldOrNewCatalog) {
    TempFolder folder;
    const Catalog older = BigCatalog("Old", 100000);
    const Catalog newer = BigCatalog("New", 100001);
    const std::string target = folder.File("apps.txt");
    ASSERT_TRUE(WriteCatalog(folder.File("new.txt"), newer));
    const std::string newBytes = ReadBytes(folder.File("new.txt"));
    const auto started = std::chrono::steady_clock::now();
    ASSERT_TRUE(WriteCatalog(target, older));
    const auto oneWrite = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started);
    const std::string oldBytes = ReadBytes(target);
    for (const std::string& file : {target, folder.File("new.txt")}) {
        Catalog read;
        ASSERT_EQ(ReadCatalog(file, read), CatalogReadResult::Complete) << file;
    }

    // The child does nothing but write, so a kill at any moment within about one write's time
    // lands in the making, syncing or renaming of a new file.
    std::mt19937 random(std::random_device{}());
    std::uniform_int_distribution<long long> delay(0, oneWrite.count() + 1000);
    for (int round = 0; round < 50; ++round) {
        const pid_t child = fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            for (;;) {
                WriteCatalog(target, newer);
                WriteCatalog(target, older);
            }
        }
        std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
        ASSERT_EQ(kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);

        // Both of these read Complete (checked below), so the file does.
        const std::string bytes = ReadBytes(target);
        ASSERT_TRUE(bytes == oldBytes || bytes == newBytes) << "round " << round << ": " << bytes.size() << " bytes";
    }
}

// Runs a program with its arguments (no shell); its exit status, or -1.
int RunProgram(std::vector<std::string> arguments) {
    std::vector<char*> argv;
    for (std::string& a : arguments) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

// A folder whose files can be written but in which no file can be made, renamed or removed.
TEST(SafeWriteTest, OnlyLeftoverReplacementsAreSwept) {
    TempFolder folder;
    const char* const swept[] = {"apps.txt.tmp-1A2B", "apps.txt.tmp-0", "apps.txt.tmp-FFFFFFFF"};
    const char* const kept[] = {"apps.txt", "apps.txt.tmp-", "apps.txt.tmp-1a2b", "apps.txt.tmp-123456789",
                                "apps.txt.tmp-12G", "other.txt.tmp-12", "apps.txt.bak"};
    for (const char* name : swept) std::ofstream(folder.File(name)) << "x";
    for (const char* name : kept) std::ofstream(folder.File(name)) << "x";
    fs::create_directory(folder.File("apps.txt.tmp-ABC"));  // not a file: left alone

    RemoveLeftoverReplacements(folder.File("apps.txt"));
    for (const char* name : swept) EXPECT_FALSE(fs::exists(folder.File(name))) << name;
    for (const char* name : kept) EXPECT_TRUE(fs::exists(folder.File(name))) << name;
    EXPECT_TRUE(fs::exists(folder.File("apps.txt.tmp-ABC")));
}

class LockedFolderTest : public ::testing::Test {
protected:
    void Lock() {
        if (RunProgram({"chattr", "+i", folder_.Path().string()}) != 0)
            GTEST_SKIP() << "chattr +i is not available here (needs root and a file system that has it)";
        locked_ = true;
        // Proves the folder really refuses new files.
        std::error_code ec;
        ASSERT_FALSE(ReplaceFileContent(folder_.File("new-file"), "x", ec));
    }
    void TearDown() override {
        if (locked_) RunProgram({"chattr", "-i", folder_.Path().string()});
    }

    TempFolder folder_;
    bool locked_ = false;
};

TEST_F(LockedFolderTest, FilesAreRewrittenInPlace) {
    const std::string catalogFile = folder_.File("apps.txt");
    const std::string settingsFile = folder_.File("Quorvane.ini");
    const std::string oldCatalog = "Quorvane-1\r\n1\r\nGames\r\nKeen\r\nK.EXE\r\n/k\r\n\r\nMars\r\n0\r\n";
    WriteBytes(catalogFile, oldCatalog);
    WriteBytes(settingsFile, "[Preferences]\r\nWidth=544\r\n; kept\r\n");
    Lock();
    if (IsSkipped()) return;

    // The upgrade converts in place and says so.
    RecordingSink sink;
    ASSERT_TRUE(CheckCatalogVersion(catalogFile, sink));
    EXPECT_EQ(sink.messages, (std::vector<Message>{{MessageKind::Information,
                                                    FormatText(Texts::DatabaseUpdated, {"1", "2"})}}));
    EXPECT_EQ(ReadBytes(catalogFile),
              "Quorvane-2\r\n1\r\nGames\r\nKeen\r\nK.EXE\r\n/k\r\n\r\n\r\nMars\r\n0\r\n");

    // The catalog write, shorter than the file before, leaves nothing of the old content behind.
    Catalog catalog;
    catalog.groups = {"G"};
    ASSERT_TRUE(WriteCatalog(catalogFile, catalog));
    EXPECT_EQ(ReadBytes(catalogFile), "Quorvane-2\r\n1\r\nG\r\n");

    // The settings file keeps its other lines.
    IniFile ini(settingsFile);
    ASSERT_TRUE(ini.WriteInteger("Preferences", "Width", 800));
    ASSERT_TRUE(ini.WriteBool("Preferences", "Maximized", true));
    EXPECT_EQ(ReadBytes(settingsFile), "[Preferences]\r\nWidth=800\r\n; kept\r\nMaximized=1\r\n");
    EXPECT_EQ(folder_.Names(), (std::vector<std::string>{"Quorvane.ini", "apps.txt"}));
}

TEST_F(LockedFolderTest, ReadOnlyAndMissingFilesAreNotWritten) {
    const std::string catalogFile = folder_.File("apps.txt");
    const std::string oldCatalog = "Quorvane-1\r\n0\r\n";
    WriteBytes(catalogFile, oldCatalog);
    MakeReadOnly(catalogFile);
    Lock();
    if (IsSkipped()) return;

    // A read-only file stays as it was, also for the upgrade, which reports it as before.
    RecordingSink sink;
    EXPECT_FALSE(CheckCatalogVersion(catalogFile, sink));
    EXPECT_EQ(sink.messages, (std::vector<Message>{{MessageKind::Error,
                                                    FormatText(Texts::ErrorWritingDatabase, {Texts::FileAccessDenied})}}));
    EXPECT_FALSE(WriteCatalog(catalogFile, Catalog{}));
    EXPECT_EQ(ReadBytes(catalogFile), oldCatalog);

    // A settings file that does not exist cannot be made: the write fails without a trace.
    IniFile ini(folder_.File("Quorvane.ini"));
    EXPECT_FALSE(ini.WriteInteger("Preferences", "Width", 800));
    EXPECT_EQ(folder_.Names(), std::vector<std::string>{"apps.txt"});
}

}  // namespace

#endif
