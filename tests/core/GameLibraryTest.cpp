/*
 * Checks the library gathered from the entry folders beside a catalog, and the filter text that is
 * asked of it. ReadLibrary gives a map by EntryFolderKey, which the first test compares with what
 * the readers for a single entry return. The query tests need no files: ParseLibraryQuery splits a
 * text into plain words and conditions, and Matches holds the conditions against one entry's
 * details and play history.
 */
#include "core/GameLibrary.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "WholeFile.h"

#include "core/EntryOptions.h"

namespace fs = std::filesystem;

namespace {

TEST(ReadLibrary, OneWalkGivesWhatEachEntrysReadersGive) {
    ScratchFolder scratch;
    const std::string catalog = (scratch / "apps.txt").string();
    // The program is always "/g/" plus the name; the keys looked up below must be built from the
    // same pair.
    const auto folderOf = [&](const std::string& name) {
        const std::string folder = EntryFolderFor(catalog, name, "/g/" + name, PathStyle::Posix);
        fs::create_directories(folder);
        return folder;
    };
    const std::string keen = folderOf("Keen"), doom = folderOf("Doom"), optionsOnly = folderOf("Options only");
    Spit(GameInfoFilePath(keen), "[game]\nname=Keen\ngenre=Platform\nyear=1990\nrating=4\n");
    Spit(PlaysFilePath(keen, "alpha"), "2027-01-02T10:40:00Z 600\n");
    // A line with "-" for the seconds still counts as a play but adds no time, and the "#" line is
    // skipped. With the 30 seconds from the second file, Doom has three plays and 60 + 30 = 90
    // seconds.
    Spit(PlaysFilePath(doom, "alpha"), "2027-01-02T10:40:00Z 60\n# x\n2027-01-03T10:40:00Z -\n");
    Spit(PlaysFilePath(doom, "beta"), "2027-01-04T10:40:00Z 30\n");
    Spit(OptionsFilePath(optionsOnly), "[cpu]\ncycles=max\n");
    // Below an entry folder, and in folders that are no entry's, nothing is read.
    fs::create_directories(fs::path(CapturesFolderPath(doom)));
    // Were this file read, Doom would show four plays and 91 seconds.
    Spit(fs::path(CapturesFolderPath(doom)) / "plays-gamma.txt", "2027-02-01T00:00:00Z 1\n");
    fs::create_directories(scratch / "apps.d" / "not-a-key");
    Spit(scratch / "apps.d" / "not-a-key" / "game.ini", "[game]\ngenre=x\n");
    Spit(scratch / "apps.d" / "0123456789abcdef", "a file, not a folder");

    const Library library = ReadLibrary(catalog, PathStyle::Posix);
    // Only Keen and Doom count: a folder with nothing but options gets no entry.
    ASSERT_EQ(library.size(), 2u);
    const LibraryEntry& keenEntry = library.at(EntryFolderKey("Keen", "/g/Keen"));
    EXPECT_TRUE(keenEntry.hasInfo);
    // The details as the entry's own reader gives them, but for the name and program, which the
    // folder's key stands for.
    GameInfo expected = ReadGameInfo(catalog, "Keen", "/g/Keen", PathStyle::Posix).info;
    ForgetIdentity(expected);
    EXPECT_EQ(keenEntry.info, expected);
    EXPECT_EQ(keenEntry.plays, ReadPlayHistory(keen));
    const LibraryEntry& doomEntry = library.at(EntryFolderKey("Doom", "/g/Doom"));
    // Plays alone are enough for an entry; hasInfo tells that there were no details.
    EXPECT_FALSE(doomEntry.hasInfo);
    EXPECT_EQ(doomEntry.plays, ReadPlayHistory(doom));
    EXPECT_EQ(doomEntry.plays.timesPlayed, 3);
    EXPECT_EQ(doomEntry.plays.totalSeconds, 90);

    // A catalog whose folder does not exist gives an empty library, not an error.
    EXPECT_TRUE(ReadLibrary((scratch / "elsewhere" / "apps.txt").string(), PathStyle::Posix).empty());
}

// These build the expected conditions. Fields a kind does not use stay empty or zero, since the
// comparison covers the whole condition.
LibraryCondition Text(LibraryCondition::Kind kind, std::string text) { return {kind, std::move(text), 0, 0}; }
LibraryCondition Span(LibraryCondition::Kind kind, int low, int high) { return {kind, {}, low, high}; }
LibraryCondition Flag(LibraryCondition::Kind kind) { return {kind, {}, 0, 0}; }

// Words keep their letter case, while condition texts are turned to upper case. A known field with
// a value that cannot be read falls back to a plain word, but one with no value is dropped.
TEST(LibraryQuery, FilterWords) {
    using C = LibraryCondition;
    // Reversed spans are put in order, and an open end takes the limit of its field: "year:1995-"
    // runs to 9999, "year:-1989" starts at 0, and "rating:2-" ends at 5. Both ends must be valid,
    // so "rating:3-6" stays a word. A quote before the field name makes the whole a word; one
    // after the colon only holds the value together.
    const struct {
        const char* text;
        std::vector<std::string> words;
        std::vector<LibraryCondition> conditions;
    } cases[] = {
        {"", {}, {}},
        {"  keen\t4 ", {"keen", "4"}, {}},
        {"genre:rpg", {}, {Text(C::Genre, "RPG")}},
        {"GENRE:Rpg Developer:id publisher:apo SERIES:keen",
         {},
         {Text(C::Genre, "RPG"), Text(C::Developer, "ID"), Text(C::Publisher, "APO"), Text(C::Series, "KEEN")}},
        {"genre:\"role playing\" ultima", {"ultima"}, {Text(C::Genre, "ROLE PLAYING")}},
        {"\"genre:rpg\" \"wing commander\"", {"genre:rpg", "wing commander"}, {}},  // quoted: no field
        {"genre:\"a:b", {}, {Text(C::Genre, "A:B")}},                                // unclosed quote
        {"genre:a:b", {}, {Text(C::Genre, "A:B")}},
        {"genre: rpg", {"rpg"}, {}},  // "genre:" asks nothing yet
        {"genre:\"\" \"\"", {}, {}},
        {"year:1991", {}, {Span(C::Year, 1991, 1991)}},
        {"year:1990-1993 year:1993-1990", {}, {Span(C::Year, 1990, 1993), Span(C::Year, 1990, 1993)}},
        {"year:1995- year:-1989", {}, {Span(C::Year, 1995, 9999), Span(C::Year, 0, 1989)}},
        {"year:91 year:1990-93 year:- year:1990-1991-1992 year:199x", {"year:91", "year:1990-93", "year:-",
                                                                        "year:1990-1991-1992", "year:199x"}, {}},
        {"rating:3 rating:4-5 rating:2-", {}, {Span(C::Rating, 3, 3), Span(C::Rating, 4, 5), Span(C::Rating, 2, 5)}},
        {"rating:0 rating:6 rating:10 rating:3-6", {"rating:0", "rating:6", "rating:10", "rating:3-6"}, {}},
        {"is:favourite IS:Favorite is:played is:unplayed",
         {},
         {Flag(C::Favourite), Flag(C::Favourite), Flag(C::Played), Flag(C::Unplayed)}},
        {"is:fav is: year:", {"is:fav"}, {}},
        {"platform:dos c:\\games :x", {"platform:dos", "c:\\games", ":x"}, {}},
    };
    for (const auto& c : cases) {
        const LibraryQuery query = ParseLibraryQuery(c.text);
        EXPECT_EQ(query.words, c.words) << c.text;
        EXPECT_EQ(query.conditions, c.conditions) << c.text;
    }
}

// All conditions must hold, even two on the same field: "genre:action genre:puzzle" fails although
// the first one fits. Texts match as a part of the value in any letter case, so "id soft" finds
// "id Software".
TEST(LibraryQuery, MatchesEveryLibraryWord) {
    GameInfo keen;
    keen.genre = "Platform / Action";
    keen.developer = "id Software";
    keen.series = "Commander Keen";
    keen.year = 1991;
    keen.rating = 4;
    keen.favourite = true;
    PlayHistory played;
    played.timesPlayed = 2;
    // An unset year is 0, which lies inside the span 0 to 9999 of "year:0000-9999". The range
    // check alone would let an entry without a year through, so Matches has to rule out 0
    // separately.
    const struct {
        const char* text;
        bool keenPlayed;   // keen, played twice
        bool emptyNever;   // no details, never played
    } cases[] = {
        {"", true, true},
        {"anything at all", true, true},  // plain words are matched elsewhere
        {"genre:action", true, false},
        {"genre:ACTION genre:platform", true, false},
        {"genre:action genre:puzzle", false, false},
        {"developer:\"id soft\"", true, false},
        {"series:keen publisher:apogee", false, false},
        {"year:1991 year:1990-1992 year:-1991 year:1991-", true, false},
        {"year:1992-", false, false},
        {"year:0000-9999", true, false},  // an entry without a year meets no year word
        {"rating:4 rating:3-5", true, false},
        {"rating:5", false, false},
        {"rating:1-5", true, false},
        {"is:favourite is:played", true, false},
        {"is:unplayed", false, true},
    };
    for (const auto& c : cases) {
        const LibraryQuery query = ParseLibraryQuery(c.text);
        EXPECT_EQ(Matches(query, keen, played), c.keenPlayed) << c.text;
        // An entry with default details and no plays meets only queries without conditions and
        // "is:unplayed".
        EXPECT_EQ(Matches(query, GameInfo(), PlayHistory()), c.emptyNever) << c.text;
    }
}

}  // namespace
