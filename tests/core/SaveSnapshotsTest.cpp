/*
 * Exercises the save snapshots of a game entry on real scratch folders: which folders a run mounts
 * for writing, the notes of their files before and after a run, and the snapshot made from the
 * difference between two notes. The snapshot tests build on Runs, whose run() notes the game
 * folder, writes files, notes it again and hands both notes to TakeSnapshot. On disk a snapshot is
 * a folder named by its time, with a snapshot.txt manifest and the saved files in numbered
 * subfolders, one number for each game folder. Restoring and pruning work on snapshots made that
 * way, so those tests call run() first.
 */
#include "core/SaveSnapshots.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <sys/mount.h>
#include <sys/stat.h>

#include "WholeFile.h"

#include "core/EntryFolder.h"
#include "core/GameLibrary.h"

namespace fs = std::filesystem;

namespace {

// Handed to the calls in place of the clock, so the tests can spell out snapshot names. Later
// snapshots use kTime + 1 and so on; reusing kTime itself makes two names collide on purpose.
constexpr std::int64_t kTime = 1798886400;  // 2027-01-02 10-40-00 UTC

// Pairs one start line with the folders it adds to the list. CD and floppy mounts, images, an
// unmount and a relative path add none, and the keyword and type match in any letter case.
TEST(MountedFolders, FoldersTheRunMountsForWriting) {
    const struct {
        const char* line;
        std::vector<std::string> more;  // after the program's folder
    } cases[] = {
        {R"(mount d "/games/with space/")", {"/games/with space"}},
        {"@MOUNT e /data/./disk -t dir", {"/data/disk"}},
        {"mount c /games/keen/overlay -t overlay", {"/games/keen/overlay"}},
        {"mount f /cd -t cdrom", {}},
        {"mount a /floppy -t FLOPPY", {}},
        {"imgmount d /x.iso -t iso", {}},
        {"mount -u d", {}},
        {"mount g relative/path", {}},
        {"mount c /games/keen/", {}},  // the program's folder once
        {"rem mount d /x", {}},
        {"mount", {}},
    };
    for (const auto& c : cases) {
        RunConfigOptions options;
        options.style = PathStyle::Posix;
        options.entry = EntryRunSetup{};
        options.entry->autoexecLines = {c.line};
        // The folder of KEEN.EXE leads the list even when the line adds nothing. "mount c
        // /games/keen/" names that same folder with a trailing slash, so the path has to be
        // normalised before duplicates are dropped.
        std::vector<std::string> expected{"/games/keen"};
        expected.insert(expected.end(), c.more.begin(), c.more.end());
        EXPECT_EQ(MountedFolders("/games/keen/KEEN.EXE", options), expected) << c.line;
    }

    // The options' program folder in place of the executable's; a folder as the CD is read-only.
    RunConfigOptions options;
    // Rebuilt from scratch because the options of the loop end with it. The program folder
    // /games/pack/ takes the place of /games/pack/keen, and /games/pack/cd stays out of the
    // result.
    options.style = PathStyle::Posix;
    options.entry = EntryRunSetup{};
    options.entry->programFolder = "/games/pack/";
    options.entry->cdImages = {"/games/pack/cd"};
    options.entry->cdIsFolder = true;
    EXPECT_EQ(MountedFolders("/games/pack/keen/KEEN.EXE", options), std::vector<std::string>{"/games/pack"});
    // The start lines alone when they replace the run's own.
    options.entry->replaceStartLines = true;
    // With the run's own lines replaced, /games/pack is no longer mounted and drops out. "c:" and
    // "KEEN" are ordinary commands and add no folder.
    options.entry->autoexecLines = {"mount c /games/other", "c:", "KEEN"};
    EXPECT_EQ(MountedFolders("/games/pack/keen/KEEN.EXE", options), std::vector<std::string>{"/games/other"});
}

// The limits {10, 4} mean at most 10 bytes a file and 4 files a folder. BIG.DAT with 11 bytes is
// skipped alone, while the five files of crowded make that whole folder too large. The game folder
// holds exactly four regular files, so adding a fifth here may change what the test proves.
TEST(NoteFolders, RegularFilesWithinTheLimits) {
    ScratchFolder scratch;
    const fs::path game = scratch.folder("game"), crowded = scratch.folder("crowded"), outside = scratch.folder("outside");
    fs::create_directories(game / "SAVES");
    Spit(game / "KEEN.EXE", "12345");
    Spit(game / "SAVES" / "SLOT1.SAV", "ab");
    Spit(game / "BIG.DAT", std::string(11, 'x'));
    Spit(game / "back\\slash", "x");  // no name a snapshot holds
    Spit(outside / "SECRET", "s");
    // A linked file and a linked folder, both leading outside. Neither may show up among the noted
    // files, and they are not reported as skipped either.
    fs::create_symlink(outside / "SECRET", game / "LINK.SAV");
    fs::create_directory_symlink(outside, game / "LINKED");
    for (const char* name : {"1", "2", "3", "4", "5"}) Spit(crowded / name, "c");

    const FolderNote note =
        NoteFolders({game.string(), crowded.string(), (scratch / "missing").string()}, NoteLimits{10, 4});
    // One result for each folder asked about, in the order asked, including the missing one. The
    // indexes below rely on this, hence the assert.
    ASSERT_EQ(note.folders.size(), 3u);
    const NotedFolder& noted = note.folders[0];
    EXPECT_TRUE(noted.noted);
    std::vector<std::string> paths;
    for (const NotedFile& file : noted.files) paths.push_back(file.path);
    // Compared without sorting, so the note itself has to deliver its files in path order, with
    // paths relative to the folder and "/" between the parts.
    EXPECT_EQ(paths, (std::vector<std::string>{"KEEN.EXE", "SAVES/SLOT1.SAV"}));
    EXPECT_EQ(noted.files[0].size, 5u);
    // The order of the skipped names is not part of the contract, so a sorted copy is compared.
    std::vector<std::string> skipped = noted.skipped;
    std::sort(skipped.begin(), skipped.end());
    EXPECT_EQ(skipped, (std::vector<std::string>{"BIG.DAT", "back\\slash"}));
    // A folder that is too large and one that is missing both come back with noted false; tooLarge
    // is what tells them apart. The files found before the limit was hit are not handed out, since
    // a partial list would make the rest look deleted.
    EXPECT_TRUE(note.folders[1].tooLarge);
    EXPECT_FALSE(note.folders[1].noted);
    EXPECT_TRUE(note.folders[1].files.empty());
    EXPECT_FALSE(note.folders[2].noted);
    EXPECT_FALSE(note.folders[2].tooLarge);
}

// An entry folder and one game folder, with the notes of a run around a change.
struct Runs {
    // The members below are initialised in this order and each builds on an earlier one, so
    // scratch has to stay first. It is also destroyed last, after the paths that point into it.
    ScratchFolder scratch;
    std::string catalog = (scratch / "apps.txt").string();
    std::string entry = EntryFolderFor(catalog, "Keen", "/g/KEEN.EXE");
    // Cuts the last character, the trailing slash that folder() appends. The manifests name the
    // folder without it, and the tests compare against game + "\n" and game + "/SLOTS/S1".
    std::string game = scratch.folder("game").substr(0, scratch.folder("game").size() - 1);

    Runs() {
        fs::create_directories(entry);
        Spit(fs::path(game) / "KEEN.EXE", "program");
    }
    // One run that writes these files.
    SnapshotResult run(const std::vector<std::pair<std::string, std::string>>& writes, std::int64_t time = kTime) {
        // Has to be taken before the first write; a file counts as changed when the two notes
        // differ on it. With no writes both notes agree, which is how run({}) reaches
        // NothingChanged.
        const FolderNote before = NoteFolders({game});
        for (const auto& [name, bytes] : writes) {
            // Names may hold folders, as "SLOTS/S1" does, and writing the file needs its parent to
            // exist.
            fs::create_directories((fs::path(game) / name).parent_path());
            Spit(fs::path(game) / name, bytes);
            // Coarse clocks: a later time for every write.
            fs::last_write_time(fs::path(game) / name, fs::last_write_time(fs::path(game) / name) + std::chrono::hours(++writes_));
        }
        return TakeSnapshot(entry, before, NoteFolders({game}), time);
    }
    // Builds the path of a snapshot from its name without checking that it exists.
    fs::path snapshot(const std::string& name) const { return fs::path(SavesFolderPath(entry)) / name; }
    // Lists everything in the saves folder, whether or not it is a valid snapshot, so a
    // half-written folder left behind by a failure would show up here. The saves folder must
    // exist, or the iterator throws.
    std::vector<std::string> savesNames() const {
        std::vector<std::string> names;
        for (const auto& item : fs::directory_iterator(SavesFolderPath(entry))) names.push_back(item.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    // Counts up over all runs and is never reset: the first write is moved one hour ahead, the
    // second two. A file rewritten at the same size therefore still gets a different time.
    int writes_ = 0;
};

// Uses lstat, so a symbolic link would give its own inode and not that of its target. Equal
// numbers thus mean a hard link. A failure gives 0.
ino_t InodeOf(const fs::path& path) {
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0 ? status.st_ino : 0;
}

TEST(TakeSnapshot, EachRunAddsToTheSaveSet) {
    Runs runs;
    // Written before the first run, so both notes of that run hold it unchanged and it stays out
    // of the first snapshot. It joins the set when the second run rewrites it.
    Spit(fs::path(runs.game) / "SAVE2.SAV", "old two");
    const SnapshotResult first = runs.run({{"SAVE1.SAV", "one"}});
    ASSERT_EQ(first.outcome, SnapshotResult::Written) << first.errorText;
    EXPECT_EQ(first.name, "2027-01-02 10-40-00");
    EXPECT_EQ(runs.run({}).outcome, SnapshotResult::NothingChanged);
    const SnapshotResult second = runs.run({{"SAVE2.SAV", "two"}, {"SLOTS/S1", "slot"}});
    ASSERT_EQ(second.outcome, SnapshotResult::Written) << second.errorText;
    // Both runs pass kTime, so the plain name is already taken and the second gets " 2" appended.
    EXPECT_EQ(second.name, "2027-01-02 10-40-00 2");
    EXPECT_EQ(second.changedFiles, 2u);
    EXPECT_EQ(runs.savesNames(), (std::vector<std::string>{first.name, second.name}));

    const fs::path one = runs.snapshot(first.name), two = runs.snapshot(second.name);
    // A folder line holds its number and path. A file line holds the folder's number, the relative
    // path, the size and a flag that is 1 when this run changed the file. SAVE1.SAV has 1 here and
    // 0 in the second manifest, where it is carried over.
    EXPECT_EQ(Slurp(one / "snapshot.txt"), "1\t" + runs.game + "\n1\tSAVE1.SAV\t3\t1\n");
    EXPECT_EQ(Slurp(two / "snapshot.txt"),
              "1\t" + runs.game + "\n1\tSAVE1.SAV\t3\t0\n1\tSAVE2.SAV\t3\t1\n1\tSLOTS/S1\t4\t1\n");
    EXPECT_EQ(Slurp(two / "1" / "SAVE1.SAV"), "one");
    EXPECT_EQ(Slurp(two / "1" / "SAVE2.SAV"), "two");
    EXPECT_EQ(Slurp(two / "1" / "SLOTS" / "S1"), "slot");
    // The carried file is a hard link to the older snapshot's copy, so it takes no second lot of
    // space, yet either snapshot can be removed without harming the other.
    EXPECT_EQ(InodeOf(one / "1" / "SAVE1.SAV"), InodeOf(two / "1" / "SAVE1.SAV"));

    const std::vector<SnapshotInfo> list = ListSnapshots(runs.entry);
    ASSERT_EQ(list.size(), 2u);
    // Newest first. Both have the time kTime, so the time alone cannot decide the order here.
    EXPECT_EQ(list[0].name, second.name);
    EXPECT_EQ(list[0].files, 3u);
    // The bytes of the full set, 3 + 3 + 4, with the carried SAVE1.SAV included although it shares
    // its storage.
    EXPECT_EQ(list[0].bytes, 10u);
    EXPECT_EQ(list[1].time, kTime);
    // The linked SAVE1.SAV once: 3 + 3 + 4 bytes of saves and the two manifests.
    EXPECT_EQ(SnapshotStoreBytes(runs.catalog),
              10 + fs::file_size(one / "snapshot.txt") + fs::file_size(two / "snapshot.txt"));
    // The game folder was only read.
    EXPECT_EQ(Slurp(fs::path(runs.game) / "SAVE1.SAV"), "one");
}

TEST(TakeSnapshot, AFailureLeavesTheOlderSnapshotsWhole) {
    Runs runs;
    const SnapshotResult first = runs.run({{"SAVE1.SAV", "one"}});
    ASSERT_EQ(first.outcome, SnapshotResult::Written);
    const std::string manifest = Slurp(runs.snapshot(first.name) / "snapshot.txt");

    // The changed file vanishes between the note and the copy.
    const FolderNote before = NoteFolders({runs.game});
    // The order matters: SAVE2.SAV has to be absent from the first note and present in the second,
    // so that TakeSnapshot sets out to copy it and finds it gone.
    Spit(fs::path(runs.game) / "SAVE2.SAV", "two");
    const FolderNote after = NoteFolders({runs.game});
    fs::remove(fs::path(runs.game) / "SAVE2.SAV");
    const SnapshotResult failed = TakeSnapshot(runs.entry, before, after, kTime + 1);
    EXPECT_EQ(failed.outcome, SnapshotResult::Failed);
    EXPECT_NE(failed.errorText.find("SAVE2.SAV"), std::string::npos) << failed.errorText;
    // The name of the older snapshot alone: the unfinished one has been cleared away.
    EXPECT_EQ(runs.savesNames(), std::vector<std::string>{first.name});
    EXPECT_EQ(Slurp(runs.snapshot(first.name) / "snapshot.txt"), manifest);
    EXPECT_EQ(Slurp(runs.snapshot(first.name) / "1" / "SAVE1.SAV"), "one");

    // A folder holding the place of a file the older snapshot lacks.
    fs::remove(runs.snapshot(first.name) / "1" / "SAVE1.SAV");
    // The older manifest still lists SAVE1.SAV, but its copy was just removed, so there is nothing
    // to link into the new set. The snapshot fails as a whole and does not quietly lose a file.
    EXPECT_EQ(runs.run({{"SAVE3.SAV", "three"}}, kTime + 2).outcome, SnapshotResult::Failed);
    EXPECT_EQ(runs.savesNames(), std::vector<std::string>{first.name});
}

TEST(TakeSnapshot, AFullFileSystemLeavesTheOlderSnapshotsWhole) {
    Runs runs;
    const std::string saves = SavesFolderPath(runs.entry);
    // The mount point must exist before the mount, and the mount must come before the first run,
    // or the snapshots would land on the normal disk.
    fs::create_directories(saves);
    if (::mount("tmpfs", saves.c_str(), "tmpfs", 0, "size=64k,mode=0755") != 0)
        GTEST_SKIP() << "a small tmpfs cannot be mounted here (needs root and a system that allows it): "
                     << std::strerror(errno);
    const SnapshotResult first = runs.run({{"SAVE1.SAV", "one"}});
    // 204800 bytes against a file system of 64 KiB, so the copy runs out of space partway.
    const SnapshotResult full = runs.run({{"BIG.SAV", std::string(200 * 1024, 'b')}});
    // Everything is read into locals while the tmpfs is still mounted, because unmounting takes
    // its contents away. The asserts wait until after the unmount: a failing ASSERT returns at
    // once and would leave the mount behind.
    const std::vector<std::string> names = runs.savesNames();
    const std::string kept = first.outcome == SnapshotResult::Written ? Slurp(runs.snapshot(first.name) / "1" / "SAVE1.SAV") : "";
    ::umount2(saves.c_str(), MNT_DETACH);
    ASSERT_EQ(first.outcome, SnapshotResult::Written) << first.errorText;
    EXPECT_EQ(full.outcome, SnapshotResult::Failed);
    EXPECT_NE(full.errorText.find("No space"), std::string::npos) << full.errorText;
    EXPECT_EQ(names, std::vector<std::string>{first.name});
    EXPECT_EQ(kept, "one");
}

TEST(PruneSnapshots, KeepsTheNewest) {
    Runs runs;
    // The size grows by one byte a run, from 1 to 32, so each run changes the file and makes a
    // snapshot of its own.
    for (int i = 0; i < 32; ++i)
        ASSERT_EQ(runs.run({{"SAVE.SAV", std::string(1 + i, 's')}}, kTime + i).outcome, SnapshotResult::Written);
    // The default keeps 30, so of 32 the two oldest go and kTime + 2 becomes the oldest left.
    EXPECT_EQ(PruneSnapshots(runs.entry).removed, 2u);
    std::vector<SnapshotInfo> list = ListSnapshots(runs.entry);
    ASSERT_EQ(list.size(), 30u);
    EXPECT_EQ(list.front().time, kTime + 31);
    EXPECT_EQ(list.back().time, kTime + 2);
    EXPECT_EQ(runs.savesNames().size(), 30u);  // nothing left beside them
    // Asking to keep none still leaves the newest: 29 of 30 are removed.
    EXPECT_EQ(PruneSnapshots(runs.entry, 0).removed, 29u);
    list = ListSnapshots(runs.entry);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list.front().time, kTime + 31);
    EXPECT_EQ(Slurp(runs.snapshot(list.front().name) / "1" / "SAVE.SAV"), std::string(32, 's'));
}

TEST(RestoreSnapshot, PutsTheBytesBackAndCanBeUndone) {
    Runs runs;
    const SnapshotResult first = runs.run({{"SAVE1.SAV", "one"}, {"SLOTS/S1", "slot one"}});
    ASSERT_EQ(runs.run({{"SAVE1.SAV", "one, later"}}, kTime + 1).outcome, SnapshotResult::Written);
    // The whole folder goes, so the restore has to create SLOTS again before it can write S1.
    fs::remove_all(fs::path(runs.game) / "SLOTS");

    // The folder is passed with a trailing slash while the manifest holds it without one; the two
    // must still match.
    const RestoreResult restore = RestoreSnapshot(runs.entry, first.name, {runs.game + "/"}, kTime + 2);
    ASSERT_TRUE(restore.ok) << restore.errorText;
    EXPECT_EQ(restore.restored, 2u);
    EXPECT_EQ(Slurp(fs::path(runs.game) / "SAVE1.SAV"), "one");
    EXPECT_EQ(Slurp(fs::path(runs.game) / "SLOTS" / "S1"), "slot one");
    // The restore first takes a snapshot of the files it is about to replace, and its name comes
    // back as undoName. Without it "one, later" would be lost.
    const std::optional<SnapshotManifest> undo = ReadSnapshotManifest(runs.entry, restore.undoName);
    ASSERT_TRUE(undo);
    EXPECT_EQ(Slurp(runs.snapshot(restore.undoName) / "1" / "SAVE1.SAV"), "one, later");
    EXPECT_EQ(ListSnapshots(runs.entry).front().name, restore.undoName);
    // Checks that no temporary file with the prefix .qv-restore is left at the top of the game
    // folder.
    for (const auto& item : fs::directory_iterator(runs.game))
        EXPECT_FALSE(item.path().filename().string().starts_with(".qv-restore")) << item.path();

    // Undone: the bytes replaced come back.
    ASSERT_TRUE(RestoreSnapshot(runs.entry, restore.undoName, {runs.game}, kTime + 3).ok);
    EXPECT_EQ(Slurp(fs::path(runs.game) / "SAVE1.SAV"), "one, later");
}

TEST(RestoreSnapshot, WritesOnlyBelowTheMountedFolders) {
    Runs runs;
    const SnapshotResult first = runs.run({{"SLOTS/S1", "slot one"}});
    ASSERT_EQ(first.outcome, SnapshotResult::Written);
    const fs::path outside = runs.scratch.folder("outside");
    Spit(outside / "S1", "outside");

    // A folder not mounted by the entry's run is not written, whatever the manifest says.
    const RestoreResult elsewhere = RestoreSnapshot(runs.entry, first.name, {outside.string()}, kTime + 1);
    EXPECT_TRUE(elsewhere.ok);
    EXPECT_EQ(elsewhere.restored, 0u);
    EXPECT_EQ(elsewhere.passedOver, std::vector<std::string>{runs.game + "/SLOTS/S1"});

    // A folder of the game that became a link out of it is not followed.
    fs::remove_all(fs::path(runs.game) / "SLOTS");
    // The outside folder already holds an S1, so following the link would overwrite it. Unlike a
    // folder that is not mounted, this makes the restore fail.
    fs::create_directory_symlink(outside, fs::path(runs.game) / "SLOTS");
    const RestoreResult linked = RestoreSnapshot(runs.entry, first.name, {runs.game}, kTime + 2);
    EXPECT_FALSE(linked.ok);
    EXPECT_EQ(Slurp(outside / "S1"), "outside");
}

TEST(SnapshotManifest, OnlyWellFormedManifestsAreRead) {
    // A round trip with a blank in a folder name, an empty file and both values of the changed
    // flag.
    const SnapshotManifest manifest{{"/games/keen", "/games/over lay"}, {{1, "SAVES/S1", 12, true}, {2, "S2", 0, false}}};
    EXPECT_EQ(ParseSnapshotManifest(SnapshotManifestBytes(manifest)), manifest);
    // No bytes at all are a valid, empty manifest, whereas a lone newline is an empty line and is
    // refused below.
    EXPECT_EQ(ParseSnapshotManifest(""), SnapshotManifest{});
    // One broken line refuses the whole manifest. In the cases about file lines the folder line
    // before them is well formed, so the refusal comes from the file line itself.
    const char* const bad[] = {
        "1\t/g\n1\t../x\t1\t0\n",       // leaves the folder
        "1\t/g\n1\tA/../../x\t1\t0\n",  // so does this
        "1\t/g\n1\t/etc/passwd\t1\t0\n",
        "1\t/g\n1\tA//B\t1\t0\n",
        "1\t/g\n2\tA\t1\t0\n",          // an unknown folder
        "1\trelative\n",                // not absolute
        "2\t/g\n",                      // out of order
        "1\t/g\n1\t/g\n",               // twice
        "1\t/g\n1\tA\t1\t0\n1\tA\t1\t0\n",
        "1\t/g\n1\tA\tx\t0\n",
        "1\t/g\n1\tA\t1\t2\n",
        "1\t/g\n1\tA\t1\n",
        "1\t/g\n1\tA\t1\t0\n2\t/h\n",   // a folder after the files
        "\n",
    };
    for (const char* bytes : bad) EXPECT_FALSE(ParseSnapshotManifest(bytes)) << bytes;
}

TEST(SnapshotManifest, AManifestOutOfTheSnapshotIsNotRead) {
    Runs runs;
    const SnapshotResult first = runs.run({{"S1", "one"}});
    const fs::path manifest = runs.snapshot(first.name) / "snapshot.txt";
    // The bytes are the same good manifest, so it is the link and not the content that makes the
    // snapshot unreadable and drops it from the list.
    Spit(runs.scratch / "elsewhere.txt", Slurp(manifest));
    fs::remove(manifest);
    fs::create_symlink(runs.scratch / "elsewhere.txt", manifest);
    EXPECT_TRUE(ListSnapshots(runs.entry).empty());
    EXPECT_FALSE(ReadSnapshotManifest(runs.entry, "../" + first.name));
}

TEST(GameLibrary, TheSavesFolderGivesNoOptions) {
    ScratchFolder scratch;
    const std::string catalog = (scratch / "apps.txt").string();
    const std::string entry = EntryFolderFor(catalog, "Keen", "/g/KEEN.EXE");
    fs::create_directories(fs::path(SavesFolderPath(entry)) / "2027-01-02 10-40-00");
    EXPECT_FALSE(EntryFolderHoldsOptions(entry));
    // A game.ini with just a name does not count as options either.
    Spit(fs::path(entry) / "game.ini", "[game]\nname=Keen\n");
    EXPECT_FALSE(EntryFolderHoldsOptions(entry));
    // The lookup needs the entry to be in the library although the test writes no catalog file;
    // its folder is enough.
    EXPECT_FALSE(ReadLibrary(catalog).at(EntryFolderKey("Keen", "/g/KEEN.EXE")).holdsOtherFiles);
    Spit(fs::path(entry) / "dosbox.conf", "[cpu]\ncycles=max\n");
    EXPECT_TRUE(EntryFolderHoldsOptions(entry));
}

}  // namespace
