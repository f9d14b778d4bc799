/*
 * Checks how paths of programs are carried over when games have moved to another folder, drive or
 * system. A change is a pair of folders, old and new, worked out from one program the user pointed
 * to and then applied to others. PathMap holds several changes, picks the one that fits a path
 * most closely, looks up the disk's own spelling and is written to and read from text. Only the
 * lookup test touches the disk, in a temporary folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/PathMap.h"

namespace {

// An empty change means that the two paths give nothing to learn from.
struct ChangeCase {
    const char* label;
    const char* oldPath;
    const char* newPath;
    std::optional<PathChange> change;
};

TEST(PathMap, TheChangeFromOnePointedProgramKeepsTheCommonTail) {
    // Names are compared from the end, ignoring case, until they differ. In the first case
    // KEEN1.EXE and KEEN match and dos and games do not, so the change runs from /home/ann/dos/ to
    // /home/bob/games/. Without a common file name, or with nothing different left, there is no
    // change.
    const ChangeCase cases[] = {
        {"another home", "/home/ann/dos/KEEN/KEEN1.EXE", "/home/bob/games/keen/keen1.exe",
         PathChange{"/home/ann/dos/", "/home/bob/games/"}},
        {"windows drive", "C:\\GAMES\\KEEN\\KEEN1.EXE", "/srv/dos/keen/KEEN1.EXE", PathChange{"C:\\GAMES\\", "/srv/dos/"}},
        {"only the file's name in common", "D:\\KEEN1.EXE", "/mnt/k/KEEN1.EXE", PathChange{"D:\\", "/mnt/k/"}},
        {"another file", "/old/KEEN1.EXE", "/new/KEEN2.EXE", std::nullopt},
        {"the same place", "/games/keen/KEEN1.EXE", "/games/KEEN/keen1.exe", std::nullopt},
        {"no name", "", "/new/KEEN1.EXE", std::nullopt},
    };
    for (const ChangeCase& c : cases)
        EXPECT_EQ(ChangeFromPointedProgram(c.oldPath, c.newPath, PathStyle::Posix), c.change) << c.label;
}

TEST(PathMap, AChangeAppliesToWholeFoldersWhateverTheirSeparatorsAndCase) {
    const PathChange windows{"C:\\GAMES\\", "/srv/dos/"};
    EXPECT_EQ(ApplyChange(windows, "c:/games/DOOM/DOOM.EXE", PathStyle::Posix), "/srv/dos/DOOM/DOOM.EXE");
    EXPECT_EQ(ApplyChange(windows, "C:\\GAMES\\DOOM\\DOOM.EXE", PathStyle::Posix), "/srv/dos/DOOM/DOOM.EXE");
    // GAMESX starts with the same letters but is another folder, so a plain comparison of prefixes
    // would be wrong here.
    EXPECT_EQ(ApplyChange(windows, "C:\\GAMESX\\A.EXE", PathStyle::Posix), std::nullopt);
    EXPECT_EQ(ApplyChange(windows, "D:\\GAMES\\A.EXE", PathStyle::Posix), std::nullopt);
    // The style is that of the result: the rest of the path gets backslashes and keeps its case.
    EXPECT_EQ(ApplyChange(PathChange{"/home/ann/", "D:\\DOS\\"}, "/home/ann/keen/K.EXE", PathStyle::Windows),
              "D:\\DOS\\keen\\K.EXE");
}

TEST(PathMap, NamesAreFoundOnTheDiskIgnoringCaseAndTheClosestFolderWins) {
    // The folder's name is fixed, so leftovers of a run that stopped at the ASSERT below, before
    // the final removal, are cleared first.
    const std::filesystem::path root = std::filesystem::temp_directory_path() / "qv-pathmap-test";
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "dos" / "keen");
    std::ofstream(root / "dos" / "keen" / "keen1.exe") << "MZ";
    const std::string here = root.string() + "/";

    EXPECT_EQ(FindIgnoringCase(here + "DOS/KEEN/KEEN1.EXE"), here + "dos/keen/keen1.exe");
    EXPECT_EQ(FindIgnoringCase(here + "DOS/KEEN/KEEN2.EXE"), here + "DOS/KEEN/KEEN2.EXE");  // not there: as given

    PathMap map;
    // The wider folder is added first on purpose. If the first match won, KEEN1.EXE would end up
    // under /nowhere/GAMES.
    map.Add(PathChange{"C:\\", "/nowhere/"});
    map.Add(PathChange{"C:\\GAMES\\", here + "dos/"});
    EXPECT_EQ(map.Apply("C:\\GAMES\\KEEN\\KEEN1.EXE"), here + "dos/keen/keen1.exe");
    EXPECT_EQ(map.Apply("C:\\OTHER\\X.EXE"), "/nowhere/OTHER/X.EXE");
    EXPECT_EQ(map.Apply("/already/here.exe"), "/already/here.exe");

    // Of the missing programs, those the change finds; the ones that exist are left alone.
    const std::vector<std::string_view> programs = {"C:\\GAMES\\KEEN\\KEEN1.EXE", "C:\\GAMES\\DOOM\\DOOM.EXE",
                                                    "/bin/sh"};
    // DOOM.EXE falls under the change too, but nothing is on the disk at its new place, so only
    // position 0 of the list comes back.
    const auto found = ProgramsFoundByChange(programs, PathChange{"C:\\GAMES\\", here + "dos/"},
                                             [](const std::string& p) { return std::filesystem::exists(p); });
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].position, 0u);
    EXPECT_EQ(found[0].path, here + "dos/keen/keen1.exe");
    std::filesystem::remove_all(root);
}

TEST(PathMap, TheFileKeepsEachChangeAndSkipsHalfPairs) {
    PathMap map;
    map.Add(PathChange{"C:\\GAMES\\", "/srv/dos/"});
    map.Add(PathChange{"/home/ann/", "/home/bob/"});
    map.Add(PathChange{"c:\\games\\", "/srv/games/"});  // the same folder: replaced
    const std::string bytes = map.ToBytes();
    EXPECT_EQ(bytes, "[paths]\r\nfrom1=/home/ann/\r\nto1=/home/bob/\r\nfrom2=c:\\games\\\r\nto2=/srv/games/\r\n");
    EXPECT_EQ(PathMap::FromBytes(bytes).changes(), map.changes());
    // from1 and to2 lack their partners and from3 is empty, so no pair is complete.
    EXPECT_TRUE(PathMap::FromBytes("[paths]\nfrom1=/a/\nto2=/b/\nfrom3=\nto3=/c/\nnonsense\n").empty());
    EXPECT_EQ(PathMapFilePath("/data/apps.txt", "my box"), "/data/paths-my_box.ini");
}

}  // namespace
