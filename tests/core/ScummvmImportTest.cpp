// ScummVM in Import Folder: its answers kept by folder stamp (asked again only when a folder
// changed), and the candidates made of the games it sees.
#include "core/ScummvmImport.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <vector>

#include "core/EntryOptions.h"
#include "WholeFile.h"

namespace fs = std::filesystem;

namespace {

// Prints games in the column layout of ScummVM's detect table: the id padded to 30 characters, the
// description to 58, with one blank between columns.
std::string Table(const std::vector<ScummvmGame>& games) {
    std::string out = "GameID                         Description                                                Full Path\n"
                      "------------------------------ ---------------------------------------------------------- "
                      "---------------------------------------------------------\n";
    for (const ScummvmGame& g : games) {
        std::string id = g.gameId, d = g.description;
        // The max keeps longer texts whole; a plain resize to 30 would cut them.
        id.resize(std::max<std::size_t>(id.size(), 30), ' ');
        d.resize(std::max<std::size_t>(d.size(), 58), ' ');
        out += id + " " + d + " " + g.path + "\n";
    }
    return out;
}

// A ScummVM that answers with fixed games and keeps the questions asked.
struct FakeScummvm {
    std::vector<ScummvmGame> games;
    bool answers = true;
    std::vector<std::vector<std::string>> asked;
    // The returned function holds a pointer to this object, so the object must outlive it. In
    // return, changes to games or answers made later apply to functions already handed out.
    ScummvmAsk ask() {
        return [this](const std::vector<std::string>& arguments) -> std::optional<std::string> {
            // Recorded before answers is looked at, so questions that fail are counted too.
            asked.push_back(arguments);
            if (!answers) return std::nullopt;
            // The warning in front makes the caller find the table and not take it for granted on
            // the first line.
            return "WARNING: a line before the table\n" + Table(games);
        };
    }
};

// Follows the number of questions asked: 1 after the first call, still 1 for the same tree, 2
// after a folder changed, and 4 after two calls without an answer.
TEST(ScummvmDetectCache, AsksOnceUntilAFolderOfTheTreeChanges) {
    ScratchFolder root;
    const std::string top = root.path().string();
    fs::create_directories(root / "games/sky");
    Spit(root / "games/sky/sky.dsk", "x");
    FakeScummvm scummvm;
    scummvm.games = {{"sky:sky", "Beneath a Steel Sky (v0.0372 CD/DOS)", (root / "games/sky").string()}};
    ScummvmDetectCache cache;
    std::atomic<bool> cancel = false;

    EXPECT_EQ(DetectScummvmGames({top}, cache, scummvm.ask(), cancel), scummvm.games);
    ASSERT_EQ(scummvm.asked.size(), 1u);
    EXPECT_EQ(scummvm.asked[0], (std::vector<std::string>{"--detect", "--path=" + top, "--recursive"}));

    EXPECT_EQ(DetectScummvmGames({top}, cache, scummvm.ask(), cancel), scummvm.games);
    EXPECT_EQ(scummvm.asked.size(), 1u) << "the same tree is not asked again";

    // Changes games/sky, two levels below the folder asked about, so a stamp of the top folder
    // alone would miss it.
    fs::create_directories(root / "games/sky/new");  // a folder deep in the tree changes
    DetectScummvmGames({top}, cache, scummvm.ask(), cancel);
    EXPECT_EQ(scummvm.asked.size(), 2u);

    // A file is asked about through its folder alone; an answer that could not be had is not kept.
    scummvm.answers = false;
    // The file's own folder is asked about, without --recursive, which makes it a different
    // question from the one for the tree.
    const std::string file = (root / "games/sky/sky.dsk").string();
    EXPECT_TRUE(DetectScummvmGames({file}, cache, scummvm.ask(), cancel).empty());
    EXPECT_EQ(scummvm.asked.back(), (std::vector<std::string>{"--detect", "--path=" + (root / "games/sky").string()}));
    // Had the failed answer been kept, this call would ask nothing and the count would stay at 3.
    DetectScummvmGames({file}, cache, scummvm.ask(), cancel);
    EXPECT_EQ(scummvm.asked.size(), 4u);
}

// The second target lies inside the first, and the fake gives the same game for both questions.
TEST(ScummvmDetectCache, AGameSeenThroughTwoTargetsComesOnce) {
    ScratchFolder root;
    fs::create_directories(root / "a");
    FakeScummvm scummvm;
    scummvm.games = {{"queen:queen", "Flight of the Amazon Queen", (root / "a").string()}};
    ScummvmDetectCache cache;
    std::atomic<bool> cancel = false;
    EXPECT_EQ(DetectScummvmGames({root.path().string(), (root / "a").string()}, cache, scummvm.ask(), cancel).size(), 1u);
    // A folder that cannot be read has the empty stamp.
    EXPECT_EQ(FolderTreeStamp((root / "missing").string(), true), "");
}

TEST(ScummvmCandidates, GamesBecomeEntriesOfTheirEngine) {
    ScratchFolder root;
    const auto folder = [&](const std::string& name) {
        fs::create_directories(root / name);
        return (root / name).string();
    };
    const std::string dos = folder("monkey"), sky = folder("sky"), lureDe = folder("lure/de"), lureEn = folder("lure/en"),
                      known = folder("known"), empty = folder("empty");
    // The file sizes matter for sky: with 10 bytes sky.dsk is larger than sky.cpt with 5 and
    // sky.dnr with 3, and it is the one expected as the executable.
    Spit(root / "monkey/MONKEY.EXE", "MZ");
    Spit(root / "sky/sky.cpt", "12345");
    Spit(root / "sky/sky.dsk", "1234567890");
    Spit(root / "sky/sky.dnr", "123");
    Spit(root / "lure/de/Disk1.vga", "1");
    Spit(root / "lure/en/Disk1.vga", "1");
    Spit(root / "known/GAME.DAT", "1");

    ProgramCandidate monkey;
    monkey.folder = dos;
    monkey.name = "monkey";
    monkey.executable = (root / "monkey/MONKEY.EXE").string();
    monkey.programs = {monkey.executable};
    monkey.reason = ChoiceReason::OnlyProgram;
    // A copy that keeps the executable of monkey and differs in folder and name. No game is seen
    // in its folder, so it has to come through unmarked, which shows that matching goes by folder.
    ProgramCandidate other = monkey;
    other.folder = folder("other");
    other.name = "other";
    std::vector<ProgramCandidate> candidates = {monkey, other};

    // Of eight games the first marks the existing monkey candidate, and four become new ones.
    // Three are dropped: an id starting with a dash, a folder whose program is already in the
    // catalog, and a folder with no file. Two candidates plus four make six.
    AddScummvmGames(candidates,
                    {{"scumm:monkey", "The Secret of Monkey Island (VGA/DOS)", dos},
                     {"scumm:monkey", "The Secret of Monkey Island (EGA/DOS)", dos + "/"},
                     {"sky:sky", "Beneath a Steel Sky (v0.0372 CD/DOS)", sky},
                     {"lure:lure", "Lure of the Temptress (DOS/German)", lureDe},
                     {"lure:lure", "Lure of the Temptress (VGA/DOS/English)", lureEn},
                     {"-x", "an id that would be an option", dos},
                     {"k:k", "A game already in the catalog", known},
                     {"e:e", "A folder with no file", empty}},
                    {(root / "known/KNOWN.EXE").string()});

    // Beneath a Steel Sky loses the bracket of its description. The two Lure games and the second
    // Monkey Island keep theirs, as their names would otherwise be the same as another game's.
    const struct {
        std::string name, executable, gameId;
        bool inScummvm;
    } expected[] = {
        {"monkey", monkey.executable, "scumm:monkey", true},
        {"other", other.executable, "", false},
        {"The Secret of Monkey Island (EGA/DOS)", monkey.executable, "scumm:monkey", true},
        {"Beneath a Steel Sky", (root / "sky/sky.dsk").string(), "sky:sky", true},
        {"Lure of the Temptress (DOS/German)", (root / "lure/de/Disk1.vga").string(), "lure:lure", true},
        {"Lure of the Temptress (VGA/DOS/English)", (root / "lure/en/Disk1.vga").string(), "lure:lure", true},
    };
    // Asserted because the loop indexes expected by the candidates' count.
    ASSERT_EQ(candidates.size(), std::size(expected));
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(candidates[i].name, expected[i].name);
        EXPECT_EQ(candidates[i].executable, expected[i].executable);
        EXPECT_EQ(candidates[i].scummvmGameId, expected[i].gameId);
        EXPECT_EQ(candidates[i].inScummvm, expected[i].inScummvm);
    }
    // A new candidate gets the reason ScummvmGame, while the one that was already there keeps its
    // own, even though it is now marked for ScummVM.
    EXPECT_EQ(candidates[3].reason, ChoiceReason::ScummvmGame);
    EXPECT_EQ(candidates[0].reason, ChoiceReason::OnlyProgram);
}

TEST(ScummvmCandidates, TheImportedFragmentNamesTheEngineOnlyWhenChosen) {
    ProgramCandidate gog;
    gog.options = "[quorvane]\r\nname=Game\r\n[cpu]\r\ncycles=max\r\n";
    gog.scummvmGameId = "sky:sky";
    gog.inScummvm = true;
    const EntryOptions options = EntryOptions::FromBytes(ImportedOptions(gog));
    EXPECT_TRUE(options.UsesScummvm());
    EXPECT_EQ(options.GameId(), "sky:sky");
    EXPECT_EQ(options.Value("cpu", "cycles"), "max") << "the DOSBox settings stay for a switch back";
    // The game id is still set, so inScummvm alone decides; the fragment then comes back byte for
    // byte.
    gog.inScummvm = false;
    EXPECT_EQ(ImportedOptions(gog), gog.options);
}

}  // namespace
