/*
 * Tests how DOSBox programs are recognised, located and described. The version text a program
 * prints is parsed into a variant and a version; a folder is looked through for known program
 * names, and the one found is asked through a DosboxVersionQuery. The search tests then cover
 * which folders are looked at, in what order, and what is found in them. No real DOSBox runs: the
 * programs are empty files in scratch folders, and TableQuery supplies their answers.
 */
#include "core/DosboxVariant.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "WholeFile.h"

namespace fs = std::filesystem;

namespace {

// Answers the version query from a table by program file name; records who was asked.
class TableQuery : public DosboxVersionQuery {
public:
    std::optional<std::string> VersionOutput(const std::string& program) override {
        asked.push_back(program);
        // The lookup uses the file name without its folder, so the tables need not know the path
        // of the scratch folder, which is made at run time.
        const auto found = answers.find(fs::path(program).filename().string());
        // An empty optional stands for a program that gave no answer, which differs from one that
        // answered with text nobody recognises.
        return found == answers.end() ? std::nullopt : std::optional<std::string>(found->second);
    }
    std::map<std::string, std::string> answers;
    std::vector<std::string> asked;
};

// Two of the three texts begin with an empty line, so the parser has to find the version line
// below it.
const char kClassic[] = "\nDOSBox version 0.74-3, copyright 2002-2019 DOSBox Team.\n";
const char kStaging[] = "dosbox-staging, version 0.83.0-RC1 ()\n\nCopyright (C) 2020-2026\n";
const char kX[] = "\nDOSBox-X version 2026.08.02 SDL2, copyright 2011-2026 The DOSBox-X Team.\n";

TEST(DosboxVersionAnswer, KnownFormsAndOthers) {
    const struct {
        std::string output;
        std::optional<DosboxVariant> variant;
        std::string version;
    } cases[] = {
        {kClassic, DosboxVariant::Classic, "0.74-3"},
        {kStaging, DosboxVariant::Staging, "0.83.0-RC1"},
        {"dosbox-staging, version 0.82.2\r\n", DosboxVariant::Staging, "0.82.2"},
        {kX, DosboxVariant::DosboxX, "2026.08.02"},
        {"", std::nullopt, ""},
        {"Usage: dosbox [options]\n", std::nullopt, ""},
        {"DOSBox version \n", std::nullopt, ""},
        {"my DOSBox version 1\n", std::nullopt, ""},
    };
    for (const auto& c : cases) {
        const std::optional<DosboxVersion> parsed = ParseDosboxVersion(c.output);
        // Both sides must agree on having a value before either is dereferenced below, hence the
        // ASSERT in place of an EXPECT.
        ASSERT_EQ(parsed.has_value(), c.variant.has_value()) << c.output;
        if (!parsed) continue;
        EXPECT_EQ(parsed->variant, *c.variant) << c.output;
        EXPECT_EQ(parsed->version, c.version) << c.output;
    }
}

TEST(DosboxFolderContents, NamesInOrderAndWhatTheyAnswer) {
    // The file name settles more than the answer does. A program named dosbox may turn out to be
    // Staging, and counts as Classic when its answer is missing or unknown. One named dosbox-x
    // stays DOSBox-X even if it answers like the classic program; that answer is then dropped and
    // the version stays empty. Plain dosbox goes before dosbox-x, and the Staging Flatpak before
    // the DOSBox-X one, whatever the order in which the files were made.
    const struct {
        const char* name;
        std::vector<std::string> files;
        std::map<std::string, std::string> answers;
        std::optional<DosboxProgram> expected;  // path relative to the folder
        std::string text;
    } cases[] = {
        {"empty folder", {}, {}, std::nullopt, "No DOSBox in this folder"},
        {"classic", {"dosbox"}, {{"dosbox", kClassic}}, DosboxProgram{"dosbox", DosboxVariant::Classic, false, "0.74-3"},
         "DOSBox 0.74-3 found"},
        {"staging", {"dosbox"}, {{"dosbox", kStaging}},
         DosboxProgram{"dosbox", DosboxVariant::Staging, false, "0.83.0-RC1"}, "DOSBox Staging 0.83.0-RC1 found"},
        {"unknown answer is classic", {"dosbox"}, {{"dosbox", "hello\n"}},
         DosboxProgram{"dosbox", DosboxVariant::Classic, false, ""}, "DOSBox found"},
        {"no answer is classic", {"dosbox"}, {}, DosboxProgram{"dosbox", DosboxVariant::Classic, false, ""},
         "DOSBox found"},
        {"dosbox comes first", {"dosbox-x", "dosbox"}, {{"dosbox", kStaging}, {"dosbox-x", kX}},
         DosboxProgram{"dosbox", DosboxVariant::Staging, false, "0.83.0-RC1"}, "DOSBox Staging 0.83.0-RC1 found"},
        {"dosbox-x", {"dosbox-x"}, {{"dosbox-x", kX}}, DosboxProgram{"dosbox-x", DosboxVariant::DosboxX, false, "2026.08.02"},
         "DOSBox-X 2026.08.02 found"},
        {"dosbox-x says something else", {"dosbox-x"}, {{"dosbox-x", kClassic}},
         DosboxProgram{"dosbox-x", DosboxVariant::DosboxX, false, ""}, "DOSBox-X found"},
        {"staging flatpak", {"io.github.dosbox-staging"}, {{"io.github.dosbox-staging", "dosbox-staging, version 0.82.2\n"}},
         DosboxProgram{"io.github.dosbox-staging", DosboxVariant::Staging, true, "0.82.2"},
         "DOSBox Staging 0.82.2 (Flatpak) found"},
        {"dosbox-x flatpak", {"com.dosbox_x.DOSBox-X", "io.github.dosbox-staging"}, {},
         DosboxProgram{"io.github.dosbox-staging", DosboxVariant::Staging, true, ""}, "DOSBox Staging (Flatpak) found"},
        {"dosbox-x flatpak alone", {"com.dosbox_x.DOSBox-X"}, {{"com.dosbox_x.DOSBox-X", kX}},
         DosboxProgram{"com.dosbox_x.DOSBox-X", DosboxVariant::DosboxX, true, "2026.08.02"},
         "DOSBox-X 2026.08.02 (Flatpak) found"},
        {"a folder named dosbox is no program", {"dosbox/"}, {}, std::nullopt, "No DOSBox in this folder"},
        {"windows names do not count here", {"dosbox.exe"}, {}, std::nullopt, "No DOSBox in this folder"},
    };
    for (const auto& c : cases) {
        ScratchFolder temp;
        const std::string folder = temp.folder("DOSBox");
        for (const std::string& file : c.files) {
            // A table name that ends with a slash makes a folder, any other an empty file. File
            // names are appended directly, so the folder text has to end with a separator.
            if (file.back() == '/') fs::create_directories(folder + file);
            else Spit(folder + file, "");
        }
        TableQuery query;
        query.answers = c.answers;
        std::optional<DosboxProgram> found = FindDosboxProgram(folder, "dosbox", &query);
        std::optional<DosboxProgram> expected = c.expected;
        // The table holds bare names because the scratch folder differs from case to case; the
        // full path is put together here.
        if (expected) expected->path = folder + expected->path;
        EXPECT_EQ(found, expected) << c.name;
        EXPECT_EQ(DosboxFoundText(found), c.text) << c.name;
        EXPECT_LE(query.asked.size(), 1u) << c.name;  // only the program found is asked
    }
}

// The files pile up in one folder, so the order of these steps matters: each new file must change
// the result of the next call. Without a query the variant follows from the name alone and the
// version stays empty.
TEST(DosboxFolderContents, WindowsNamesAndNoQuery) {
    ScratchFolder temp;
    const std::string folder = temp.folder("DOSBox");
    Spit(folder + "io.github.dosbox-staging", "");
    EXPECT_EQ(FindDosboxProgram(folder, "dosbox.exe", nullptr), std::nullopt);  // no Flatpak on Windows
    Spit(folder + "dosbox-x.exe", "");
    // The name passed in also decides the other names tried: with dosbox.exe the second candidate
    // is dosbox-x.exe.
    EXPECT_EQ(FindDosboxProgram(folder, "dosbox.exe", nullptr),
              (DosboxProgram{folder + "dosbox-x.exe", DosboxVariant::DosboxX, false, ""}));
    Spit(folder + "dosbox", "");
    // The Flatpak name and dosbox-x.exe are still there, but plain dosbox comes before them.
    EXPECT_EQ(FindDosboxProgram(folder, "dosbox", nullptr),
              (DosboxProgram{folder + "dosbox", DosboxVariant::Classic, false, ""}));
}

TEST(DosboxSearch, FoldersOnceEachAndTheInstallationsInThem) {
    ScratchFolder temp;
    const std::string a = temp.folder("a"), b = temp.folder("b"), home = temp.folder("home");
    const std::string homeBin = temp.folder("home/.local/bin");
    const std::string flatpak = temp.folder("home/.local/share/flatpak/exports/bin");
    fs::create_directory_symlink(temp.path() / "a", temp.path() / "link-to-a");
    Spit(a + "dosbox", "");
    Spit(homeBin + "dosbox-x", "");
    Spit(flatpak + "com.dosbox_x.DOSBox-X", "");

    DosboxSearchPlaces places;
    // The path list has five entries: a, a link to a, an empty one, a folder that does not exist,
    // and b. Only a and b may remain, at positions 0 and 1.
    places.pathVariable = a + ":" + (temp.path() / "link-to-a").string() + "::" + (temp.path() / "none").string() + ":" + b;
    places.homeFolder = home;
    const std::vector<std::string> folders = DosboxSearchFolders(places);
    // Folders are compared without their final slashes, so the test does not depend on whether the
    // search adds one. The size check keeps the root folder "/" from becoming empty.
    auto bare = [](std::string folder) {
        while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
        return folder;
    };
    auto position = [&folders, &bare](const std::string& folder) {
        for (std::size_t i = 0; i < folders.size(); ++i)
            if (bare(folders[i]) == bare(folder)) return static_cast<int>(i);
        return -1;
    };
    EXPECT_EQ(position(a), 0);
    EXPECT_EQ(position((temp.path() / "link-to-a").string()), -1);  // the same folder as a
    EXPECT_EQ(position(b), 1);
    // Only the relative order is checked here, since other folders may be listed between these.
    EXPECT_GT(position(homeBin), 1);
    EXPECT_GT(position(flatpak), position(homeBin));

    TableQuery query;
    query.answers = {{"dosbox", kStaging}};
    // Folder b holds no program and adds nothing. The table answers for dosbox alone, so the other
    // two entries have an empty version.
    const std::vector<DosboxProgram> found = FindDosboxInstallations({a, b, homeBin, flatpak}, "dosbox", &query);
    const std::vector<DosboxProgram> expected = {
        {a + "dosbox", DosboxVariant::Staging, false, "0.83.0-RC1"},
        {homeBin + "dosbox-x", DosboxVariant::DosboxX, false, ""},
        {flatpak + "com.dosbox_x.DOSBox-X", DosboxVariant::DosboxX, true, ""},
    };
    EXPECT_EQ(found, expected);
}

// Setting the flag in the search places selects the Windows rules on any system. Subfolders whose
// names begin with dosbox in either letter case are listed, and Other is left out.
TEST(DosboxSearch, ProgramFilesSubfoldersOnWindows) {
    ScratchFolder temp;
    const std::string programs = temp.folder("Program Files");
    temp.folder("Program Files/DOSBox-0.74-3");
    temp.folder("Program Files/dosbox staging");
    temp.folder("Program Files/Other");
    DosboxSearchPlaces places;
    places.windows = true;
    places.programFolders = {programs};
    std::vector<std::string> names;
    for (const std::string& folder : DosboxSearchFolders(places)) names.push_back(fs::path(folder).filename().string());
    // A directory is read in no fixed order, so the names are sorted; capital D sorts before small
    // d.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"DOSBox-0.74-3", "dosbox staging"}));
}

// A comparison of leading text alone would take homework for a part of home. The path need not
// exist, as new/deeper shows, the folder counts as inside itself, and ".." is resolved, so
// home/../homework/ lies outside.
TEST(DosboxSearch, InsideFolder) {
    ScratchFolder temp;
    const std::string home = temp.folder("home");
    temp.folder("home/data");
    temp.folder("homework");
    const struct {
        std::string path;
        bool inside;
    } cases[] = {
        {home + "data/", true},
        {home + "data", true},
        {home + "new/deeper/", true},
        {home, true},
        {(temp.path() / "homework").string() + "/", false},
        {home + "../homework/", false},
        {"/tmp", false},
    };
    for (const auto& c : cases) EXPECT_EQ(IsInsideFolder(c.path, home), c.inside) << c.path;
}

}  // namespace
