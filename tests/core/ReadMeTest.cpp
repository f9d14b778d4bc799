#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "core/ReadMe.h"
#include "core/Texts.h"

namespace fs = std::filesystem;

namespace {

// An installed tree <root>/usr/bin with the guide in the places Help > Contents looks at.
struct ReadMeCase {
    const char* name;
    std::vector<std::string> files;    // created under the root; a name ending in "/" is a folder
    std::string programFolder;         // under the root
    std::string expected;              // under the root
};

class ReadMePathTest : public ::testing::TestWithParam<ReadMeCase> {
protected:
    void SetUp() override {
        root_ = fs::temp_directory_path() / ("qv-readme-" + std::to_string(std::random_device{}()));
        fs::create_directories(root_ / "usr/bin");
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(root_, ec);
    }
    std::string At(const std::string& relative) const { return root_.string() + "/" + relative; }

    fs::path root_;
};

const ReadMeCase readMeCases[] = {
    {"BesideTheExecutable", {"usr/bin/readme.txt"}, "usr/bin", "usr/bin/readme.txt"},
    {"BesideWinsOverInstalled", {"usr/bin/readme.txt", "usr/share/doc/quorvane/readme.txt"}, "usr/bin",
     "usr/bin/readme.txt"},
    {"InstalledCopy", {"usr/share/doc/quorvane/readme.txt"}, "usr/bin", "usr/share/doc/quorvane/readme.txt"},
    {"InstalledCopyWithTrailingSeparator", {"usr/share/doc/quorvane/readme.txt"}, "usr/bin/",
     "usr/share/doc/quorvane/readme.txt"},
    // A folder named readme.txt is no guide: the next place is tried.
    {"FolderBesideIsSkipped", {"usr/bin/readme.txt/", "usr/share/doc/quorvane/readme.txt"}, "usr/bin",
     "usr/share/doc/quorvane/readme.txt"},
    // Nothing anywhere: the path beside the executable, so the viewer names what is missing.
    {"NeitherGivesThePathBeside", {}, "usr/bin", "usr/bin/readme.txt"},
    {"InstalledFolderIsNoFile", {"usr/share/doc/quorvane/readme.txt/"}, "usr/bin", "usr/bin/readme.txt"},
};

}  // namespace

TEST_P(ReadMePathTest, FindsTheGuide) {
    const ReadMeCase& c = GetParam();
    for (const std::string& file : c.files) {
        if (file.back() == '/') {
            fs::create_directories(At(file));
        } else {
            fs::create_directories(fs::path(At(file)).parent_path());
            std::ofstream(At(file), std::ios::binary) << "guide";
        }
    }
    EXPECT_EQ(ReadMePath(At(c.programFolder), PathStyle::Posix), At(c.expected));
}

INSTANTIATE_TEST_SUITE_P(Places, ReadMePathTest, ::testing::ValuesIn(readMeCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ReadMePath, ProgramInTheRootFolder) {
    // "/readme.txt" seldom exists; either way the root has no parent to look in.
    EXPECT_EQ(ReadMePath("/", PathStyle::Posix), "/readme.txt");
}

// The texts that show the version are built from the project's version.
TEST(VersionTexts, TitleAndAboutBoxShowTheProjectVersion) {
    EXPECT_STREQ(Texts::AppTitle, "Quorvane v1.9 by Velmora Software");
    EXPECT_EQ(std::string(Texts::AppVersionText), std::string("Quorvane v") + QV_PROJECT_VERSION);
}
