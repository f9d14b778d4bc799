/*
 * Exercises loading and saving of the DOSBox preferences against real INI files, covering how
 * values are parsed, when the folder counts as missing, and the exact bytes written. Each test
 * gets its own temporary folder; it seeds the settings file with raw bytes or leaves it absent,
 * calls the load or save function, then compares the struct or the bytes on disk. The fixture
 * creates only the folder, so a settings file exists only once a test or a save has written it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include "core/DosboxSettings.h"

namespace fs = std::filesystem;

namespace {

class DosboxSettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The random number keeps test processes running at the same time out of each other's
        // folder; create_directories would accept an existing one without complaint.
        dir_ = fs::temp_directory_path() / ("qv-dbs-" + std::to_string(std::random_device{}()));
        fs::create_directories(dir_);
        file_ = (dir_ / "Quorvane.ini").string();
    }
    void TearDown() override {
        // With an error_code a failed removal does not throw out of the teardown, and the result
        // is ignored.
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    void Put(const std::string& bytes) {
        // Binary mode keeps LF and CR LF exactly as given, and trunc drops what the previous case
        // wrote. The stream closes on return, so the bytes are there before the load opens the
        // file.
        std::ofstream out(file_, std::ios::binary | std::ios::trunc);
        out << bytes;
    }
    std::string Get() const {
        std::ifstream in(file_, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    fs::path dir_;
    std::string file_;
};

}  // namespace

// Numbers decide a flag by zero or non-zero: $0 and 0x0 give false, -1 and x1 give true. Text that
// is no number falls back to the default, so KeepFullscreenAspect=false still yields true. A drive
// letter must be one capital, with A and Y accepted; Z, d, DE and 5 all end as C. The last row
// shows that key case and surrounding blanks do not matter.
TEST_F(DosboxSettingsTest, LoadReadsValueFormsAndGuardsTheDriveLetter) {
    struct Case {
        const char* keys;  // lines of section Preferences
        char drive;
        bool fullScreen, aspect, hideConsole, autoClose;
    } cases[] = {
        {"", 'C', true, true, false, true},
        {"DriveLetter=D\nFullScreen=0\nKeepFullscreenAspect=0\nHideConsole=1\nAutoClose=0\n", 'D', false, false, true, false},
        {"DriveLetter=A\nFullScreen=$0\nHideConsole=-1\nAutoClose=0x0\n", 'A', false, true, true, false},
        {"DriveLetter=Y\nFullScreen=true\nKeepFullscreenAspect=false\nHideConsole=yes\nAutoClose=\n", 'Y', true, true, false, true},
        {"DriveLetter=Z\nFullScreen=2\n", 'C', true, true, false, true},
        {"DriveLetter=d\n", 'C', true, true, false, true},
        {"DriveLetter=DE\n", 'C', true, true, false, true},
        {"DriveLetter=5\n", 'C', true, true, false, true},
        {"DriveLetter=\n", 'C', true, true, false, true},
        {"driveletter=  G  \nhideconsole = x1\n", 'G', true, true, true, true},
    };
    for (const Case& c : cases) {
        Put(std::string("[Preferences]\n") + c.keys);
        DosboxSettings s;
        s.driveLetter = 'Q';  // a value from the file always replaces this one
        // Each flag starts as the opposite of the expected result, so a load that left a field
        // untouched fails even where the default is expected.
        s.fullScreen = !c.fullScreen;
        s.keepFullscreenAspect = !c.aspect;
        s.hideConsole = !c.hideConsole;
        s.autoClose = !c.autoClose;
        LoadDosboxSettings(file_, s);
        EXPECT_EQ(s.driveLetter, c.drive) << c.keys;
        EXPECT_EQ(s.fullScreen, c.fullScreen) << c.keys;
        EXPECT_EQ(s.keepFullscreenAspect, c.aspect) << c.keys;
        EXPECT_EQ(s.hideConsole, c.hideConsole) << c.keys;
        EXPECT_EQ(s.autoClose, c.autoClose) << c.keys;
    }
}

// The return value is true when the folder is missing, and the path text is kept as written either
// way, trailing slash included. The last case names the settings file itself, which exists by then
// but is no folder.
TEST_F(DosboxSettingsTest, LoadTellsWhetherTheFolderIsMissing) {
    const std::string existing = dir_.string();
    struct Case {
        std::string folderLine;  // empty: no settings file at all
        std::string folder;
        bool missing;
    } cases[] = {
        {"", "", true},
        {"DOSBoxFolder=\n", "", true},
        {"DOSBoxFolder=" + existing + "\n", existing, false},
        {"DOSBoxFolder=" + existing + "/\n", existing + "/", false},
        {"DOSBoxFolder=" + existing + "/nothing\n", existing + "/nothing", true},
        {"DOSBoxFolder=" + file_ + "\n", file_, true},  // a file is not a folder
    };
    for (const Case& c : cases) {
        fs::remove(file_);
        // The header ends with CR LF and the key line with LF alone, so mixed line ends have to
        // load too.
        if (!c.folderLine.empty()) Put("[Preferences]\r\n" + c.folderLine);
        DosboxSettings s;
        EXPECT_EQ(LoadDosboxSettings(file_, s), c.missing) << c.folderLine;
        EXPECT_EQ(s.dosboxFolder, c.folder) << c.folderLine;
    }
}

TEST_F(DosboxSettingsTest, SaveWritesTheSixKeysInOrder) {
    DosboxSettings s;
    s.dosboxFolder = "/opt/dos box/";
    s.driveLetter = 'D';
    s.fullScreen = false;
    s.keepFullscreenAspect = true;
    s.hideConsole = true;
    s.autoClose = false;
    ASSERT_TRUE(SaveDosboxSettings(file_, s));
    EXPECT_EQ(Get(),
              "[Preferences]\r\nDOSBoxFolder=/opt/dos box/\r\nDriveLetter=D\r\nFullScreen=0\r\n"
              "KeepFullscreenAspect=1\r\nHideConsole=1\r\nAutoClose=0\r\n");

    // The drive letter, HideConsole and AutoClose saved here differ from a fresh struct's C, 0 and
    // 1, so the load must really set them.
    DosboxSettings back;
    LoadDosboxSettings(file_, back);
    EXPECT_EQ(back.dosboxFolder, s.dosboxFolder);
    EXPECT_EQ(back.driveLetter, 'D');
    EXPECT_FALSE(back.fullScreen);
    EXPECT_TRUE(back.keepFullscreenAspect);
    EXPECT_TRUE(back.hideConsole);
    EXPECT_FALSE(back.autoClose);
}

// A key already present is changed on its own line and keeps its spelling, here fullscreen. The
// five others are added at the end of the section, before the blank line that parts it from
// [Other]; Width and [Other] stay.
TEST_F(DosboxSettingsTest, SaveReplacesKeysAndClearsReadOnly) {
    Put("[Preferences]\r\nWidth=800\r\nfullscreen=1\r\n\r\n[Other]\r\nA=1\r\n");
    fs::permissions(file_, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    DosboxSettings s;
    s.fullScreen = false;
    ASSERT_TRUE(SaveDosboxSettings(file_, s));
    EXPECT_EQ(Get(),
              "[Preferences]\r\nWidth=800\r\nfullscreen=0\r\nDOSBoxFolder=\r\nDriveLetter=C\r\n"
              "KeepFullscreenAspect=1\r\nHideConsole=0\r\nAutoClose=1\r\n\r\n[Other]\r\nA=1\r\n");
    EXPECT_NE(fs::status(file_).permissions() & fs::perms::owner_write, fs::perms::none);
}

// A missing parent folder makes the save return false; it is not created on the way.
TEST_F(DosboxSettingsTest, SaveReportsFailure) {
    EXPECT_FALSE(SaveDosboxSettings((dir_ / "missing" / "Quorvane.ini").string(), DosboxSettings{}));
    EXPECT_FALSE(fs::exists(dir_ / "missing"));
}

// The ScummVM program and the window's language: no key until one is chosen (the six keys' test
// shows the file without them), then kept, also when emptied again, so that the file says the
// choice was taken back.
TEST_F(DosboxSettingsTest, OptionalTextKeysWrittenOnceChosen) {
    struct Case {
        const char* key;
        std::string DosboxSettings::*value;
        const char* chosen;
    };
    for (const Case& c : {Case{"ScummvmProgram", &DosboxSettings::scummvmProgram, "/opt/scumm vm/scummvm"},
                          Case{"Language", &DosboxSettings::language, "pt_BR"}}) {
        SCOPED_TRACE(c.key);
        fs::remove(file_);
        DosboxSettings s;
        s.*c.value = c.chosen;
        ASSERT_TRUE(SaveDosboxSettings(file_, s));
        // The line break in front proves that the key starts a line, and the one behind that
        // nothing follows the value.
        EXPECT_NE(Get().find(std::string("\r\n") + c.key + "=" + c.chosen + "\r\n"), std::string::npos);
        DosboxSettings back;
        LoadDosboxSettings(file_, back);
        EXPECT_EQ(back.*c.value, c.chosen);
        (s.*c.value).clear();
        ASSERT_TRUE(SaveDosboxSettings(file_, s));
        EXPECT_NE(Get().find(std::string("\r\n") + c.key + "=\r\n"), std::string::npos);
        // back still holds the chosen text from the first load, so the empty value has to
        // overwrite it.
        LoadDosboxSettings(file_, back);
        EXPECT_EQ(back.*c.value, "");
    }
    // The loop's last pass left an empty Language key; that and a missing file both read as an
    // empty string.
    EXPECT_EQ(LoadLanguageSetting(file_), "");
    EXPECT_EQ(LoadLanguageSetting((dir_ / "none.ini").string()), "");
    DosboxSettings german;
    german.language = "de";
    ASSERT_TRUE(SaveDosboxSettings(file_, german));
    EXPECT_EQ(LoadLanguageSetting(file_), "de");
}
