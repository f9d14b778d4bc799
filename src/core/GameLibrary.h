// The library over many entries: every entry's details (game.ini) and play history read with one
// walk of apps.d, and the filter's library words (genre:rpg, year:1990-1993, is:favourite) with
// their matcher. The plain words of a filter are matched against the catalog's texts elsewhere.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/GameInfo.h"
#include "core/PathStyle.h"
#include "core/PlayHistory.h"

// What one entry folder holds for the library.
struct LibraryEntry {
    bool hasInfo = false;  // a game.ini was there and read
    GameInfo info;         // without its name and program: the folder's key stands for them
    PlayHistory plays;
    // The folder holds more than the library's own files (options, a cover, captures): the entry
    // has its own DOSBox options, as EntryFolderHoldsOptions tells for one folder.
    bool holdsOtherFiles = false;
};
// Empties the details' name and program (and gives their memory back): a library of 100,000
// entries would otherwise hold each entry's name and path a second time.
void ForgetIdentity(GameInfo& info);

// By folder key (EntryFolderKey). Only folders holding a game.ini or a plays file are there: a key
// that is missing has no details and was never played.
using Library = std::unordered_map<std::string, LibraryEntry>;

// One walk of apps.d beside the catalog file: the folder is listed once, then each entry folder
// is listed once and only the library's files it holds are read, the folders in pieces side by
// side for large libraries (RunSideBySide). Files and folders that cannot be read, and anything
// that is no regular file, are passed over.
Library ReadLibrary(const std::string& catalogFile, PathStyle style = NativePathStyle());

// True when the entry folder exists and is empty or holds anything besides the library's own
// files (game.ini, plays-*.txt, running-*.txt, the saves/ snapshots): a folder made only by the
// play history, the game details or the snapshots gives no DOSBox options.
bool EntryFolderHoldsOptions(const std::string& entryFolder);
// True for the names of the library's own files in an entry folder.
bool IsLibraryFileName(std::string_view name);

// A library word of a filter.
struct LibraryCondition {
    enum Kind { Genre, Developer, Publisher, Series, Year, Rating, Favourite, Played, Unplayed };
    Kind kind = Genre;
    std::string text;  // Genre to Series: the value with its ASCII letters in upper case
    int low = 0;       // Year and Rating: the range, both ends included
    int high = 0;
    bool operator==(const LibraryCondition&) const = default;
};

struct LibraryQuery {
    std::vector<std::string> words;            // the plain words, as typed, quotes removed
    std::vector<LibraryCondition> conditions;  // every one must hold
    bool operator==(const LibraryQuery&) const = default;
};

// Splits a filter text into words at blanks; a double quote starts or ends a stretch where blanks
// and colons are part of the word (the quotes themselves are not). A word "field:value" with a
// field name in any ASCII letter case is a library word:
//   genre:, developer:, publisher:, series:   the text contains the value (ASCII letters in
//                                             either case)
//   year:1991, year:1990-1993, year:1990-, year:-1993   four-digit years, the ends included
//   rating:3, rating:4-5, rating:4-, rating:-2          1 to 5
//   is:favourite (or is:favorite), is:played, is:unplayed
// A known field with no value yet ("genre:", as while typing) asks nothing. Any other word,
// including an unknown field and a value that is no year, rating or flag, is a plain word.
LibraryQuery ParseLibraryQuery(std::string_view text);

// True when the entry meets every library word of the query (its plain words are not looked at).
// An entry without a year or rating meets no year: or rating: word.
bool Matches(const LibraryQuery& query, const GameInfo& info, const PlayHistory& plays);
