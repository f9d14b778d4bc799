#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include "core/IniFile.h"

namespace fs = std::filesystem;

namespace {

class IniFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Unique per run: several copies of this program may run at the same time.
        dir_ = fs::temp_directory_path() / ("qv-ini-" + std::to_string(std::random_device{}()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        path_ = (dir_ / "test.ini").string();
    }
    void TearDown() override {
        std::error_code ec;
        fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(dir_, ec);
    }
    void Put(const std::string& bytes) {
        std::ofstream out(path_, std::ios::binary | std::ios::trunc);
        out << bytes;
    }
    std::string Get() const {
        std::ifstream in(path_, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }

    fs::path dir_;
    std::string path_;
};

// A shortened DOSBox configuration: comments with "=", blank lines, mixed breaks.
const std::string kDosboxConf =
    "# This is the configuration file for DOSBox 0.74. (Please use the latest version of DOSBox)\n"
    "# Lines starting with a # are comment lines and are ignored by DOSBox.\n"
    "\n"
    "[sdl]\n"
    "#       fullscreen: Start dosbox directly in fullscreen. (Press ALT-Enter to go back)\n"
    "#   fullresolution=What resolution to use for fullscreen: original or fixed size (e.g. 1024x768).\n"
    "\n"
    "fullscreen=false\n"
    "fulldouble=false\n"
    "fullresolution=original\n"
    "output=surface\n"
    "\n"
    "[render]\n"
    "frameskip=0\n"
    "aspect=false\n"
    "\n"
    "[autoexec]\n"
    "# Lines in this section will be run at startup.\n"
    "# You can put your MOUNT lines here.\n"
    "\n";

}  // namespace

TEST_F(IniFileTest, WritesTouchOnlyTheirOwnLine) {
    Put(kDosboxConf);
    IniFile ini(path_);
    ASSERT_TRUE(ini.WriteString("SDL", "FullScreen", "true"));
    ASSERT_TRUE(ini.WriteString("render", "aspect", "true"));
    ASSERT_TRUE(ini.WriteString("sdl", "fullresolution", "1920x1080"));

    std::string expected = kDosboxConf;
    auto swap = [&](const std::string& from, const std::string& to) {
        const auto at = expected.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        expected.replace(at, from.size(), to);
    };
    swap("fullscreen=false\n", "fullscreen=true\r\n");
    swap("aspect=false\n", "aspect=true\r\n");
    swap("fullresolution=original\n", "fullresolution=1920x1080\r\n");
    EXPECT_EQ(Get(), expected);
    EXPECT_EQ(ini.ReadString("sdl", "fullresolution", "?"), "1920x1080");
}

TEST_F(IniFileTest, MissingKeyGoesAfterLastNonBlankLineOfItsSection) {
    Put(kDosboxConf);
    IniFile ini(path_);
    ASSERT_TRUE(ini.WriteString("render", "scaler", "none"));
    ASSERT_TRUE(ini.WriteString("autoexec", "mount", "c x"));
    std::string expected = kDosboxConf;
    expected.insert(expected.find("aspect=false\n") + 13, "scaler=none\r\n");
    expected.insert(expected.find("MOUNT lines here.\n") + 18, "mount=c x\r\n");
    EXPECT_EQ(Get(), expected);
}

TEST_F(IniFileTest, MissingSectionIsAppendedAtTheEnd) {
    struct Case {
        const char* before;
        const char* after;
    } cases[] = {
        {"", "[Preferences]\r\nWidth=800\r\n"},
        {"[a]\nx=1\n\n", "[a]\nx=1\n\n[Preferences]\r\nWidth=800\r\n"},
        {"[a]\rx=1", "[a]\rx=1\r\n[Preferences]\r\nWidth=800\r\n"},  // last line without a break
    };
    for (const Case& c : cases) {
        Put(c.before);
        IniFile ini(path_);
        ASSERT_TRUE(ini.WriteInteger("Preferences", "Width", 800)) << c.before;
        EXPECT_EQ(Get(), c.after) << c.before;
    }
}

TEST_F(IniFileTest, FileIsCreatedWhenMissingAndReadsBack) {
    IniFile ini(path_);
    EXPECT_EQ(ini.ReadString("Preferences", "Left", "none"), "none");
    ASSERT_TRUE(ini.WriteBool("Preferences", "Maximized", true));
    ASSERT_TRUE(ini.WriteInteger("Preferences", "Left", -12));
    ASSERT_TRUE(ini.WriteBool("Preferences", "Maximized", false));
    EXPECT_EQ(Get(), "[Preferences]\r\nMaximized=0\r\nLeft=-12\r\n");
    IniFile again(path_);
    EXPECT_EQ(again.ReadInteger("Preferences", "Left", 0), -12);
    EXPECT_FALSE(again.ReadBool("Preferences", "Maximized", true));
}

TEST_F(IniFileTest, NamesMatchIgnoringAsciiCaseAndBlanks) {
    Put("top=0\n"
        "[ preferences ]  \r\n"
        "  LEFT  =  17  \r\n"
        "# left=99\n"
        "Width=\n"
        "[Preferences]\n"  // a second section of that name is never reached
        "Top=5\n"
        "[Other]\n"
        "Top=6\n");
    IniFile ini(path_);
    EXPECT_EQ(ini.ReadString("Preferences", "left", "?"), "17");
    EXPECT_EQ(ini.ReadString("PREFERENCES", "Width", "?"), "");  // present but empty is not missing
    EXPECT_EQ(ini.ReadString("Preferences", "Top", "?"), "?");
    EXPECT_EQ(ini.ReadString("Preferences", "# left", "?"), "99");
    EXPECT_EQ(ini.ReadString("other", "TOP", "?"), "6");
    EXPECT_EQ(ini.ReadString("\xc4", "top", "?"), "?");

    ASSERT_TRUE(ini.WriteString("preferences", "left", "3"));
    EXPECT_NE(Get().find("\r\nLEFT=3\r\n# left=99\n"), std::string::npos) << Get();
}

TEST_F(IniFileTest, OnePairOfMatchingQuotesIsNotPartOfTheValue) {
    Put("[Preferences]\r\nDOSBoxFolder=\"C:\\DOS Box\"\r\na='x'\r\nb=\"y'\r\nc=\"\r\nd=\"\"z\"\"\r\n");
    IniFile ini(path_);
    EXPECT_EQ(ini.ReadString("Preferences", "DOSBoxFolder", "?"), "C:\\DOS Box");
    EXPECT_EQ(ini.ReadString("Preferences", "a", "?"), "x");
    EXPECT_EQ(ini.ReadString("Preferences", "b", "?"), "\"y'");
    EXPECT_EQ(ini.ReadString("Preferences", "c", "?"), "\"");
    EXPECT_EQ(ini.ReadString("Preferences", "d", "?"), "\"z\"");
}

TEST_F(IniFileTest, NonAsciiLettersAreNotFolded) {
    Put("[\xe4]\nk=1\n");
    IniFile ini(path_);
    EXPECT_EQ(ini.ReadString("\xc4", "k", "?"), "?");
    EXPECT_EQ(ini.ReadString("\xe4", "K", "?"), "1");
}

TEST_F(IniFileTest, AllLineBreaksAreRecognisedAndKept) {
    const std::string cases[] = {
        "[s]\r\na=1\r\nb=2\r\n",
        "[s]\na=1\nb=2\n",
        "[s]\ra=1\rb=2\r",
        "[s]\ra=1\nb=2",
        "[s]\n\r\na=1\r\rb=2\n\n",
    };
    for (const std::string& before : cases) {
        Put(before);
        IniFile ini(path_);
        EXPECT_EQ(ini.ReadString("s", "a", "?"), "1") << before;
        EXPECT_EQ(ini.ReadString("s", "b", "?"), "2") << before;
        ASSERT_TRUE(ini.WriteString("s", "a", "9"));
        std::string expected = before;
        const auto at = expected.find("a=1");
        const std::size_t breakLen = expected.compare(at + 3, 2, "\r\n") == 0 ? 2 : 1;
        expected.replace(at, 3 + breakLen, "a=9\r\n");
        EXPECT_EQ(Get(), expected) << before;
    }
}

TEST(IniFile, ValueForms) {
    struct Case {
        const char* text;
        std::optional<std::int32_t> value;
    } cases[] = {
        {"0", 0},
        {"1", 1},
        {"+7", 7},
        {"-0", 0},
        {"0042", 42},
        {"2147483647", 2147483647},
        {"-2147483648", INT32_MIN},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"$1A", 26},
        {"x1a", 26},
        {"X1A", 26},
        {"0x1A", 26},
        {"0XfF", 255},
        {"-$10", -16},
        {"-0x10", -16},
        {"$7FFFFFFF", 2147483647},
        {"$80000000", INT32_MIN},
        {"$FFFFFFFF", -1},
        {"$000000000001", 1},
        {"$100000000", std::nullopt},
        {"+$10", std::nullopt},
        {"", std::nullopt},
        {"-", std::nullopt},
        {"+", std::nullopt},
        {"$", std::nullopt},
        {"0x", std::nullopt},
        {"true", std::nullopt},
        {"yes", std::nullopt},
        {"1x", std::nullopt},
        {"12a", std::nullopt},
        {"1.0", std::nullopt},
        {" 1", std::nullopt},
        {"--1", std::nullopt},
        {"$-1", std::nullopt},
        {"0x0x1", std::nullopt},
        {"$G", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(ParseIniInteger(c.text), c.value) << '"' << c.text << '"';
}

TEST_F(IniFileTest, IntegerAndBooleanReadsFallBackToDefaults) {
    Put("[p]\nA= 12 \nB=yes\nC=2\nD=0\nE=\nF=$ff\n");
    IniFile ini(path_);
    EXPECT_EQ(ini.ReadInteger("p", "A", 5), 12);
    EXPECT_EQ(ini.ReadInteger("p", "B", 5), 5);
    EXPECT_EQ(ini.ReadInteger("p", "E", 5), 5);
    EXPECT_EQ(ini.ReadInteger("p", "F", 5), 255);
    EXPECT_EQ(ini.ReadInteger("p", "missing", 5), 5);
    EXPECT_TRUE(ini.ReadBool("p", "B", true));
    EXPECT_FALSE(ini.ReadBool("p", "B", false));
    EXPECT_TRUE(ini.ReadBool("p", "C", false));
    EXPECT_FALSE(ini.ReadBool("p", "D", true));
}

TEST_F(IniFileTest, ReadsComeFromTheSnapshotUntilReload) {
    Put("[p]\nA=1\n");
    IniFile ini(path_);
    Put("[p]\nA=2\n");
    EXPECT_EQ(ini.ReadString("p", "A", "?"), "1");
    ini.Reload();
    EXPECT_EQ(ini.ReadString("p", "A", "?"), "2");
    // A write works on the file as it is now, not on the snapshot.
    Put("[p]\nA=3\nB=4\n");
    ASSERT_TRUE(ini.WriteString("p", "A", "5"));
    EXPECT_EQ(Get(), "[p]\nA=5\r\nB=4\n");
    EXPECT_EQ(ini.ReadString("p", "B", "?"), "4");
}

TEST_F(IniFileTest, FailedWritesLeaveTheFileAlone) {
    const std::string before = "[p]\r\nA=1\r\n";
    Put(before);
    fs::permissions(path_, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    IniFile ini(path_);
    EXPECT_FALSE(ini.WriteString("p", "A", "2"));
    EXPECT_FALSE(ini.WriteString("p", "B", "2"));
    EXPECT_EQ(Get(), before);
    EXPECT_EQ(ini.ReadString("p", "A", "?"), "1");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1) << "temporary file left";

    IniFile nowhere((dir_ / "missing" / "x.ini").string());
    EXPECT_FALSE(nowhere.WriteString("p", "A", "1"));
    IniFile folder(dir_.string());
    EXPECT_FALSE(folder.WriteString("p", "A", "1"));
}

TEST_F(IniFileTest, WriteKeepsPermissions) {
    Put("[p]\nA=1\n");
    const auto mode = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
    fs::permissions(path_, mode, fs::perm_options::replace);
    IniFile ini(path_);
    ASSERT_TRUE(ini.WriteString("p", "A", "2"));
    EXPECT_EQ(fs::status(path_).permissions() & fs::perms::all, mode);
}

TEST_F(IniFileTest, TextThatWouldBreakTheFileIsRefused) {
    const std::string before = "[p]\r\nA=1\r\n";
    Put(before);
    IniFile ini(path_);
    EXPECT_FALSE(ini.WriteString("p", "A", "1\r\n[evil]\r\nB=2"));
    EXPECT_FALSE(ini.WriteString("p", "A=B", "1"));
    EXPECT_FALSE(ini.WriteString("p", "[q", "1"));
    EXPECT_FALSE(ini.WriteString("p]", "A", "1"));
    EXPECT_FALSE(ini.WriteString("", "A", "1"));
    EXPECT_FALSE(ini.WriteString("p", " ", "1"));
    EXPECT_EQ(Get(), before);
}
