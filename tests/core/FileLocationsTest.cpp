/*
 * Tests where the program looks for its settings file and its catalog, and which folder it uses
 * for data. Each file is sought in the current folder, then beside the executable, and otherwise
 * placed in the application-data folder, which is created at that point. The fixture builds one
 * folder for each of these places; a test puts files into some of them and compares the paths
 * Resolve returns. The last test covers the existence checks and the clearing of the read-only
 * state.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "core/FileLocations.h"

namespace fs = std::filesystem;

namespace {

// Works inside a fresh temporary folder that is also the current folder, so relative paths
// (and Windows-style paths on other systems, which are plain names there) stay inside it.
class FileLocationsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The current folder belongs to the whole process, so it is remembered here and restored
        // in TearDown for the tests that follow.
        saved_ = fs::current_path();
        root_ = fs::temp_directory_path() / ("qv-loc-" + std::to_string(std::random_device{}()));
        fs::create_directories(root_);
        fs::current_path(root_);
        cur_ = Folder("cur");
        exeDir_ = Folder("bin");
        appData_ = Folder("appdata");
    }
    void TearDown() override {
        std::error_code ec;
        // The order matters: the process must leave the folder before it is deleted, since some
        // systems refuse to remove the current folder.
        fs::current_path(saved_, ec);
        fs::remove_all(root_, ec);
    }
    std::string Folder(const std::string& name) {
        fs::create_directories(root_ / name);
        return (root_ / name).string();
    }
    // The temporary stream is destroyed at the end of the statement, so the file is closed and
    // complete on return.
    static void Touch(const std::string& path) { std::ofstream(path, std::ios::binary) << "x"; }

    FileLocations Resolve(const std::string& exeName = "quorvane") {
        // No executable is created at this path; the program folder and the settings name come
        // from its text.
        return ResolveFileLocations({cur_, exeDir_ + "/" + exeName, appData_, PathStyle::Posix});
    }
    // The path is built on each call and so follows later changes of appData_. It ends with a
    // slash, and file names are appended directly.
    std::string Vendor() const { return appData_ + "/Velmora/Quorvane/"; }

    fs::path saved_, root_;
    std::string cur_, exeDir_, appData_;
};

}  // namespace

TEST_F(FileLocationsTest, CurrentFolderWinsOverExecutableAndAppData) {
    // Both spellings are needed: the current folder is searched for the fixed name Quorvane.ini,
    // the executable's folder for a name made from the executable, here quorvane.ini. With files
    // in all places, only the order of the search can decide.
    for (const std::string& folder : {cur_, exeDir_}) {
        Touch(folder + "/Quorvane.ini");
        Touch(folder + "/quorvane.ini");
        Touch(folder + "/apps.txt");
    }
    fs::create_directories(Vendor());
    Touch(Vendor() + "Quorvane.ini");
    Touch(Vendor() + "apps.txt");

    const FileLocations loc = Resolve();
    EXPECT_EQ(loc.programFolder, exeDir_);
    EXPECT_EQ(loc.settingsFile, cur_ + "/Quorvane.ini");
    EXPECT_EQ(loc.catalogFile, cur_ + "/apps.txt");
    EXPECT_EQ(loc.dataFolder, cur_ + "/");
}

TEST_F(FileLocationsTest, ExecutableFolderIsSecond) {
    Touch(exeDir_ + "/apps.txt");
    Touch(exeDir_ + "/quorvane.ini");
    const FileLocations loc = Resolve();
    EXPECT_EQ(loc.settingsFile, exeDir_ + "/quorvane.ini");
    EXPECT_EQ(loc.catalogFile, exeDir_ + "/apps.txt");
    // The data folder is the one that holds the catalog, and it ends with a separator.
    EXPECT_EQ(loc.dataFolder, exeDir_ + "/");
    EXPECT_FALSE(fs::exists(appData_ + "/Velmora")) << "nothing reached the last rule";
}

TEST_F(FileLocationsTest, SettingsBesideExecutableFollowTheExecutablesName) {
    Touch(exeDir_ + "/Quorvane.ini");  // the fixed name counts only in the current folder
    Touch(exeDir_ + "/my.tool.ini");
    Touch(exeDir_ + "/.hidden.ini");
    // The last extension is replaced by .ini: my.tool.exe looks for my.tool.ini, but my.tool looks
    // for my.ini. A leading dot starts no extension, so .hidden becomes .hidden.ini. Where that
    // file is missing, the application-data folder is used.
    struct Case {
        const char* exe;
        std::string settings;
    } cases[] = {
        {"Tool", Vendor() + "Quorvane.ini"},
        {"Tool.exe", Vendor() + "Quorvane.ini"},
        {"my.tool.exe", exeDir_ + "/my.tool.ini"},
        {"my.tool", Vendor() + "Quorvane.ini"},  // "my.ini" is not there
        {".hidden", exeDir_ + "/.hidden.ini"},
    };
    for (const Case& c : cases) EXPECT_EQ(Resolve(c.exe).settingsFile, c.settings) << c.exe;
}

TEST_F(FileLocationsTest, NothingAnywhereCreatesTheAppDataFolder) {
    // A longer name that merely begins like the settings file must not match.
    Touch(cur_ + "/Quorvane.ini.bak");
    fs::create_directories(cur_ + "/apps.txt");  // a folder of that name is not the file
    const FileLocations loc = Resolve();
    EXPECT_EQ(loc.settingsFile, Vendor() + "Quorvane.ini");
    EXPECT_EQ(loc.catalogFile, Vendor() + "apps.txt");
    EXPECT_EQ(loc.dataFolder, Vendor());
    EXPECT_TRUE(fs::is_directory(Vendor()));
    // Only the folder is created; a path may therefore be returned for a file that does not exist
    // yet.
    EXPECT_FALSE(fs::exists(loc.settingsFile));

    appData_ += "/";  // an existing final separator is not doubled
    // The expected path is written out here because Vendor() would now contain two slashes in a
    // row.
    EXPECT_EQ(Resolve().catalogFile, appData_ + "Velmora/Quorvane/apps.txt");
}

TEST_F(FileLocationsTest, TheTwoFilesResolveIndependently) {
    Touch(cur_ + "/Quorvane.ini");
    const FileLocations loc = Resolve();
    EXPECT_EQ(loc.settingsFile, cur_ + "/Quorvane.ini");
    EXPECT_EQ(loc.catalogFile, Vendor() + "apps.txt");
    // Settings and catalog lie in different folders here, and the data folder follows the catalog.
    EXPECT_EQ(loc.dataFolder, Vendor());
}

TEST_F(FileLocationsTest, ProgramFolderAndTextRulesInBothStyles) {
    // None of these files exist, so every case ends at the application-data rule; the
    // Windows-style folders are created as plain names inside the current (temporary) folder.
    struct Case {
        PathStyle style;
        const char* current;
        const char* exe;
        const char* appData;
        const char* programFolder;
        const char* catalog;
    } cases[] = {
        {PathStyle::Windows, "c:\\tools", "C:\\Tools\\Q.EXE", "AD", "c:\\tools", "AD\\Velmora\\Quorvane\\apps.txt"},
        {PathStyle::Windows, "C:\\Tools\\", "C:\\Tools\\Q.EXE", "AD\\", "C:\\Tools", "AD\\Velmora\\Quorvane\\apps.txt"},
        {PathStyle::Windows, "C:\\Other", "C:\\Tools\\Q.EXE", "AD", "C:\\Tools", "AD\\Velmora\\Quorvane\\apps.txt"},
        {PathStyle::Windows, "D:\\", "C:\\Tool.exe", "AD", "C:", "AD\\Velmora\\Quorvane\\apps.txt"},
        {PathStyle::Windows, "c:\\", "C:\\Tool.exe", "AD", "c:", "AD\\Velmora\\Quorvane\\apps.txt"},
        {PathStyle::Windows, "C:\\\xe4", "C:\\\xc4\\Q.exe", "AD", "C:\\\xc4", "AD\\Velmora\\Quorvane\\apps.txt"},
        {PathStyle::Windows, "C:\\x", "C:\\x\\Q.exe", "", "C:\\x", "\\Velmora\\Quorvane\\apps.txt"},
        {PathStyle::Posix, "ad/Tools", "ad/tools/q", "ad", "ad/tools", "ad/Velmora/Quorvane/apps.txt"},
        {PathStyle::Posix, "ad/tools/", "ad/tools/q", "ad/", "ad/tools", "ad/Velmora/Quorvane/apps.txt"},
    };
    for (const Case& c : cases) {
        const FileLocations loc = ResolveFileLocations({c.current, c.exe, c.appData, c.style});
        EXPECT_EQ(loc.programFolder, c.programFolder) << c.current << " | " << c.exe;
        EXPECT_EQ(loc.catalogFile, c.catalog) << c.current << " | " << c.exe;
        const std::string catalog = c.catalog;
        // Cutting off the 8 characters of apps.txt leaves the folder with its final separator.
        EXPECT_EQ(loc.dataFolder, catalog.substr(0, catalog.size() - 8));
        EXPECT_EQ(loc.settingsFile, loc.dataFolder + "Quorvane.ini");
        EXPECT_TRUE(fs::is_directory(loc.dataFolder)) << loc.dataFolder;
    }
}

TEST_F(FileLocationsTest, ExistenceChecksAndReadOnlyState) {
    const std::string file = cur_ + "/f.ini";
    Touch(file);
    EXPECT_TRUE(FileExists(file));
    EXPECT_FALSE(FileExists(cur_));
    EXPECT_FALSE(FileExists(cur_ + "/none"));
    EXPECT_FALSE(FileExists(""));
    EXPECT_TRUE(FolderExists(cur_));
    EXPECT_FALSE(FolderExists(file));
    EXPECT_FALSE(FolderExists(cur_ + "/none"));
    EXPECT_FALSE(FolderExists(""));

    const auto readOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    // The mode starts as 0444 and must end as 0644: only the owner's write bit is added, and group
    // and others gain nothing.
    fs::permissions(file, readOnly, fs::perm_options::replace);
    ClearReadOnlyAttribute(file);
    EXPECT_EQ(fs::status(file).permissions() & fs::perms::all, readOnly | fs::perms::owner_write);

    // A missing file is passed over quietly and is not created.
    ClearReadOnlyAttribute(cur_ + "/none");
    EXPECT_FALSE(fs::exists(cur_ + "/none"));
}
