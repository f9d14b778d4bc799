// The player's own details of an entry (genre, year, makers, series, rating, favourite, notes),
// kept beside the catalog file in apps.d/<key>/game.ini so that the catalog file itself never
// changes form and another program can read and write them without Quorvane.
//
// The file is INI text with one section, [game]:
//
//   name=, program=   whose entry it is (the entry's Name and Executable, as in dosbox.conf's
//                     [quorvane]); set on every write and when the folder moves to a new key
//   genre=, developer=, publisher=, series=   texts
//   year=             four digits, 1000 to 9999; anything else counts as no year
//   rating=           1 to 5; anything else counts as no rating
//   favourite=        1 for a favourite; 0, anything else or no key: not
//   notes=            several lines in one: a line feed is written "\n", a carriage return "\r"
//                     and a backslash "\\"; any other backslash stands for itself
//
// Section and key names match without regard to ASCII letter case; values are trimmed and kept
// as the bytes they are (no transcoding). When a key is given more than once the last counts.
// A rewrite changes only the keys whose value changed: a changed key is set where it first
// stands (its later copies removed) or added at the end of the first [game] section, an empty
// value removes it, and every other line (comments, other sections, keys the program does not
// know) is kept in its order. Lines are written with CR LF, as in apps.txt and dosbox.conf.
#pragma once

#include <string>
#include <string_view>
#include <system_error>

#include "core/EntryFolder.h"
#include "core/PathStyle.h"

inline constexpr const char* kGameInfoFileName = "game.ini";
inline constexpr const char* kGameInfoSection = "game";

struct GameInfo {
    std::string name;      // whose entry: its Name ...
    std::string program;   // ... and its Executable
    std::string genre;
    int year = 0;          // 1000 to 9999; 0 for none
    std::string developer;
    std::string publisher;
    std::string series;
    int rating = 0;        // 1 to 5; 0 for none
    bool favourite = false;
    std::string notes;     // may hold line breaks
    bool operator==(const GameInfo&) const = default;
};

// folder + "game.ini" (folder ends with a separator).
std::string GameInfoFilePath(const std::string& entryFolder);

// The details as a write keeps them, which is what reading the written file gives: line breaks
// in the one-line texts become blanks, every text is trimmed (the notes as a whole), and a year
// or rating out of range becomes none.
GameInfo NormalisedGameInfo(GameInfo info);

// The details a game.ini's bytes give; lines end at CR LF, a lone LF or a lone CR.
GameInfo GameInfoFromBytes(std::string_view bytes);
// The bytes of the file `oldBytes` with the keys whose value differs from `info` (normalised)
// rewritten, as the header describes; reading them gives NormalisedGameInfo(info).
std::string GameInfoToBytes(const GameInfo& info, std::string_view oldBytes = {});

// The notes in their one-line form and back. Unescaping what escaping gave is the same text.
std::string EscapeNotes(std::string_view notes);
std::string UnescapeNotes(std::string_view text);

// Reading an entry's details: None when there is no game.ini (with or without a folder).
enum class GameInfoState { None, Present, Unreadable };
struct StoredGameInfo {
    GameInfoState state = GameInfoState::None;
    std::string folder;     // the entry's folder, with a final separator, whether it exists or not
    GameInfo info;          // when Present
    std::string errorText;  // when Unreadable: the system's description of the error
};
StoredGameInfo ReadGameInfo(const std::string& catalogFile, std::string_view name, std::string_view program,
                            PathStyle style = NativePathStyle());

// Writes the entry's details: name= and program= are set to the entry's, the folder is made when
// missing, and the file is replaced as the catalog file is (a new file put in its place). A file
// that is there but cannot be read is left alone (its lines would be lost). Returns false with
// the error when the folder cannot be made or the file read or written.
bool WriteGameInfo(const std::string& catalogFile, const std::string& name, const std::string& program,
                   GameInfo info, std::error_code& ec, PathStyle style = NativePathStyle());

// Sets name= and program= of the game.ini in the folder, when there is one, to the entry's (after
// its folder moved to a new key), changing no other line; the error's description when that
// fails, else empty.
std::string RenameGameInfoEntry(const std::string& entryFolder, const std::string& name, const std::string& program);
