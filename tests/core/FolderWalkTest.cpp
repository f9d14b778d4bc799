// Every walk over a folder meets whatever the folder holds: names that are no text of the
// program's encoding, folders nobody may read, links in a circle or to nothing. Each walker passes
// such entries over, throws nothing, and still finds what it can read.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "CatalogTestSupport.h"
#include "core/DosboxVariant.h"
#include "core/FileIO.h"
#include "core/ProgramScan.h"

namespace {

namespace fs = std::filesystem;
using catalog_test::TempFolder;

void MakeFile(const fs::path& path) { std::ofstream(path, std::ios::binary) << "xx"; }

// Makes the awkward entries in a folder: files are named prefix + part + suffix, folders prefix +
// part, so that each walker meets them under names it would otherwise take.
using MakeAwkward = std::function<void(const fs::path& folder, const std::string& prefix, const std::string& suffix)>;

struct AwkwardCase {
    const char* label;
    MakeAwkward make;
    bool permissionsMatter = false;  // the superuser reads any folder whatever its permissions
};

void PrintTo(const AwkwardCase& c, std::ostream* os) { *os << c.label; }

// Several links of a kind, so that the listing meets one before the readable entries.
void MakeLinks(const fs::path& folder, const std::string& prefix, const std::string& part, const std::string& suffix,
               bool toThemselves) {
    for (int i = 0; i < 6; ++i) {
        const std::string name = prefix + part + std::to_string(i) + suffix;
        fs::create_symlink(toThemselves ? name : "nowhere" + std::to_string(i), folder / name);
    }
}

const AwkwardCase awkwardCases[] = {
    {"FolderNobodyMayRead",
     [](const fs::path& folder, const std::string& prefix, const std::string&) {
         const fs::path locked = folder / (prefix + "AB");
         fs::create_directory(locked);
         MakeFile(locked / "INNER.EXE");
         fs::permissions(locked, fs::perms::none);
     },
     true},
    {"LinksInACircle",
     [](const fs::path& folder, const std::string& prefix, const std::string& suffix) {
         MakeLinks(folder, prefix, "C", suffix, true);
         fs::create_directory_symlink(".", folder / (prefix + "CF"));  // the folder inside itself
     }},
    {"LinksToNothing",
     [](const fs::path& folder, const std::string& prefix, const std::string& suffix) {
         MakeLinks(folder, prefix, "D", suffix, false);
     }},
};

class AwkwardFolder : public testing::TestWithParam<AwkwardCase> {
protected:
    void SetUp() override {
        if (GetParam().permissionsMatter && ::geteuid() == 0)
            GTEST_SKIP() << "permissions stop no reads of the superuser";
    }
    // Everything in the folder, links and all, by name.
    static std::set<std::string> Names(const fs::path& folder) {
        std::set<std::string> names;
        std::error_code ec;
        for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
            names.insert(it->path().filename().string());
        return names;
    }
    TempFolder temp_;
};

TEST_P(AwkwardFolder, ImportScanFindsTheReadablePrograms) {
    const fs::path root = temp_.Path() / "games";
    const fs::path good = root / "good";
    fs::create_directories(good);
    MakeFile(good / "GOOD.EXE");
    GetParam().make(good, "", ".EXE");
    GetParam().make(root, "", ".EXE");

    // The links given as they are, as a drop of several files gives them.
    std::vector<std::string> given{root.string()};
    for (const std::string& name : Names(root)) {
        std::error_code ec;
        if (fs::is_symlink(root / name) && !fs::is_directory(root / name, ec)) given.push_back((root / name).string());
    }

    const std::atomic<bool> cancel = false;
    std::vector<ProgramCandidate> found;
    ASSERT_NO_THROW(found = ScanForPrograms(given, {}, cancel));
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].name, "good");
    EXPECT_EQ(found[0].executable, (good / "GOOD.EXE").string());
    EXPECT_EQ(found[0].programs, (std::vector<std::string>{(good / "GOOD.EXE").string()}));
}

TEST_P(AwkwardFolder, DroppedProgramIsDescribedWithTheReadableFiles) {
    const fs::path good = temp_.Path() / "good";
    fs::create_directories(good);
    MakeFile(good / "GOOD.EXE");
    GetParam().make(good, "", ".EXE");

    ProgramCandidate candidate;
    ASSERT_NO_THROW(candidate = DescribeProgram((good / "GOOD.EXE").string()));
    EXPECT_EQ(candidate.name, "GOOD");
    EXPECT_EQ(candidate.programs, (std::vector<std::string>{(good / "GOOD.EXE").string()}));
}

TEST_P(AwkwardFolder, LeftoverSweepRemovesOnlyTheLeftover) {
    const fs::path folder = temp_.Path() / "config";
    fs::create_directories(folder);
    MakeFile(folder / "apps.txt");
    MakeFile(folder / "apps.txt.tmp-1A2B");
    GetParam().make(folder, "apps.txt.tmp-", "");
    std::set<std::string> expected = Names(folder);
    expected.erase("apps.txt.tmp-1A2B");

    ASSERT_NO_THROW(RemoveLeftoverReplacements((folder / "apps.txt").string()));
    EXPECT_EQ(Names(folder), expected);
}

TEST_P(AwkwardFolder, DosboxFolderSearchFindsTheReadableFolders) {
    const fs::path programs = temp_.Path() / "Program Files";
    // Several, so that the listing meets some of them after an awkward entry.
    const char* const readable[] = {"DOSBox-0.74", "DOSBox-X", "DOSBox Staging"};
    for (const char* name : readable) fs::create_directories(programs / name);
    GetParam().make(programs, "DOSBox-", "");
    DosboxSearchPlaces places;
    places.windows = true;
    places.programFolders = {programs.string()};

    std::vector<std::string> folders;
    ASSERT_NO_THROW(folders = DosboxSearchFolders(places));
    for (const char* name : readable)
        EXPECT_NE(std::find(folders.begin(), folders.end(), (programs / name).string()), folders.end()) << name;
    for (const std::string& folder : folders) {
        std::error_code ec;
        EXPECT_TRUE(fs::is_directory(folder, ec)) << folder;
    }
}

INSTANTIATE_TEST_SUITE_P(Contents, AwkwardFolder, testing::ValuesIn(awkwardCases),
                         [](const testing::TestParamInfo<AwkwardCase>& info) { return info.param.label; });

}  // namespace
