/*
 * Turns a game's details into key=value lines of an INI-style text file in the entry's own folder,
 * and back. Reading splits the bytes into lines, marks those in the game section, gathers one raw
 * text per key and converts these to a GameInfo. Writing is an edit of the old lines, not a fresh
 * file: the wanted info is normalised, compared key by key with what the lines already say, and
 * only keys that differ are touched, so unknown keys and other sections stay. The functions that
 * take a folder or catalog path wrap this with a guarded read and a whole-file replacement.
 * Nothing is kept between calls.
 */
#include "core/GameInfo.h"

#include <array>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <vector>

#include "core/FileIO.h"
#include "core/IniFile.h"
#include "core/RunConfig.h"
#include "core/TextUtil.h"

namespace fs = std::filesystem;

namespace {

// The keys in the order a new file gets them.
enum Field : std::size_t { Name, Program, Genre, Year, Developer, Publisher, Series, Rating, Favourite, Notes, kFields };
// Indexed by Field, so the order must match the enum. A field added without its key here would
// leave a null pointer at the end, which FieldOfKey would then read.
constexpr std::array<const char*, kFields> kKeys = {"name",      "program", "genre",  "year",      "developer",
                                                    "publisher", "series",  "rating", "favourite", "notes"};

bool EqualNoCase(std::string_view a, std::string_view b) { return a.size() == b.size() && UpperAscii(a) == UpperAscii(b); }

bool IsHeader(const std::string& line) {
    std::string ignored;
    return SectionName(line, ignored);
}

// key=value outside a header: the key and the value trimmed.
bool KeyValue(const std::string& line, std::string& key, std::string& value) {
    // Only the first '=' splits, so a value may hold more of them: "notes=a=b" gives the key
    // "notes" and the value "a=b".
    const std::size_t eq = line.find('=');
    if (eq == std::string::npos || IsHeader(line)) return false;
    key = Trim(std::string_view(line).substr(0, eq));
    value = Trim(std::string_view(line).substr(eq + 1));
    return true;
}

// Nothing for an unknown key; the reader skips such a line and the writer never matches it, which
// is how foreign keys survive an edit.
std::optional<Field> FieldOfKey(std::string_view key) {
    for (std::size_t f = 0; f < kFields; ++f)
        if (EqualNoCase(key, kKeys[f])) return static_cast<Field>(f);
    return std::nullopt;
}

// Whether each line lies in a [game] section (a header counts as in its own section).
std::vector<bool> InGameSection(const std::vector<std::string>& lines) {
    std::vector<bool> in;
    in.reserve(lines.size());
    // Lines before the first header belong to no section. Each header then decides for the lines
    // up to the next one, so several game sections all count.
    bool current = false;
    std::string name;
    for (const std::string& line : lines) {
        if (SectionName(line, name)) current = EqualNoCase(name, kGameInfoSection);
        in.push_back(current);
    }
    return in;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Exactly four digits from "1000" up, otherwise 0 for no year: "1998" gives 1998, while "0999" and
// "98" give 0. The length is tested first, so the indexing stays in range.
int YearOfText(std::string_view text) {
    if (text.size() != 4 || !IsDigit(text[0]) || !IsDigit(text[1]) || !IsDigit(text[2]) || !IsDigit(text[3])) return 0;
    const int year = (text[0] - '0') * 1000 + (text[1] - '0') * 100 + (text[2] - '0') * 10 + (text[3] - '0');
    return year >= 1000 ? year : 0;
}

int RatingOfText(std::string_view text) { return text.size() == 1 && text[0] >= '1' && text[0] <= '5' ? text[0] - '0' : 0; }

// The value a key is written with; empty for none.
std::string FieldText(const GameInfo& info, Field field) {
    // An empty result makes SetGameKey remove the key. A year or rating out of range and a
    // favourite that is off all end up as no line, not as a zero.
    switch (field) {
        case Name: return info.name;
        case Program: return info.program;
        case Genre: return info.genre;
        case Year: return info.year >= 1000 && info.year <= 9999 ? std::to_string(info.year) : std::string();
        case Developer: return info.developer;
        case Publisher: return info.publisher;
        case Series: return info.series;
        case Rating: return info.rating >= 1 && info.rating <= 5 ? std::to_string(info.rating) : std::string();
        case Favourite: return info.favourite ? "1" : "";
        case Notes: return EscapeNotes(info.notes);
        case kFields: break;
    }
    return {};
}

// Also called with an empty text for a key the file lacks, which gives 0, false or an empty
// string. Notes are trimmed after unescaping, since an escaped line break at either end only
// becomes white space then.
void SetFieldFromText(GameInfo& info, Field field, const std::string& text) {
    switch (field) {
        case Name: info.name = text; break;
        case Program: info.program = text; break;
        case Genre: info.genre = text; break;
        case Year: info.year = YearOfText(text); break;
        case Developer: info.developer = text; break;
        case Publisher: info.publisher = text; break;
        case Series: info.series = text; break;
        case Rating: info.rating = RatingOfText(text); break;
        case Favourite: info.favourite = text == "1"; break;
        case Notes: info.notes = Trim(UnescapeNotes(text)); break;
        case kFields: break;
    }
}

GameInfo GameInfoFromLines(const std::vector<std::string>& lines) {
    const std::vector<bool> inGame = InGameSection(lines);
    std::array<std::string, kFields> values;
    std::string key, value;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (!inGame[i] || !KeyValue(lines[i], key, value)) continue;
        // A later copy wins even when it is blank: "genre=RPG" followed by "genre=" reads as no
        // genre.
        if (const std::optional<Field> field = FieldOfKey(key)) values[*field] = value;  // the last counts
    }
    GameInfo info;
    for (std::size_t f = 0; f < kFields; ++f) SetFieldFromText(info, static_cast<Field>(f), values[f]);
    return info;
}

// Sets the key in the first [game] section where it first stands, removing its later copies; an
// empty text removes every copy.
void SetGameKey(std::vector<std::string>& lines, Field field, const std::string& text) {
    // Taken once for the lines as they stand; the indexes gathered below hold only until the first
    // line is erased or inserted.
    const std::vector<bool> inGame = InGameSection(lines);
    std::vector<std::size_t> matches;
    std::optional<std::size_t> firstHeader;
    std::string key, ignored;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (!inGame[i]) continue;
        if (IsHeader(lines[i])) {
            if (!firstHeader) firstHeader = i;
        } else if (KeyValue(lines[i], key, ignored) && FieldOfKey(key) == field) {
            matches.push_back(i);
        }
    }
    // Later copies go first, so the indexes before them stay valid.
    for (std::size_t m = matches.size(); m > (text.empty() ? 0 : 1); --m)
        lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(matches[m - 1]));
    if (text.empty()) return;
    if (!matches.empty()) {
        const std::string& old = lines[matches.front()];
        // The key keeps the spelling it has in the file: "Genre = RPG" set to "Action" becomes
        // "Genre=Action". Since reading takes the last copy, the later ones had to go for this
        // line to count.
        lines[matches.front()] = Trim(std::string_view(old).substr(0, old.find('='))) + "=" + text;
        return;
    }
    const std::string line = std::string(kKeys[field]) + "=" + text;
    if (firstHeader) {
        // The new line goes after the section's last non-blank line, so blank lines before the
        // next header stay there. With "[game]", "name=X", an empty line and "[other]", last is 1
        // and the line is inserted at index 2.
        std::size_t last = *firstHeader;
        for (std::size_t i = *firstHeader + 1; i < lines.size() && !IsHeader(lines[i]); ++i)
            if (!Trim(lines[i]).empty()) last = i;
        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(last + 1), line);
        return;
    }
    // At the end: lines before the first header would otherwise fall into the new section.
    if (!lines.empty() && !Trim(lines.back()).empty()) lines.emplace_back();
    lines.push_back(std::string("[") + kGameInfoSection + "]");
    lines.push_back(line);
}

// Rewrites the keys whose value differs; true when one did.
bool ApplyGameInfo(std::vector<std::string>& lines, const GameInfo& info) {
    // Normalised before comparing, so that stray spaces or a line break in a name neither count as
    // a change nor reach the file.
    const GameInfo next = NormalisedGameInfo(info);
    // Read once before any edit. This stays valid through the loop because SetGameKey changes only
    // the lines of the one key it is given.
    const GameInfo before = GameInfoFromLines(lines);
    bool changed = false;
    for (std::size_t f = 0; f < kFields; ++f) {
        const Field field = static_cast<Field>(f);
        const std::string text = FieldText(next, field);
        // Both sides are compared as they would be written, so a value that reads as none is left
        // alone: "rating=9" reads as 0, and with no rating wanted both texts are empty.
        if (text == FieldText(before, field)) continue;
        SetGameKey(lines, field, text);
        changed = true;
    }
    return changed;
}

std::string JoinLines(const std::vector<std::string>& lines) {
    std::string bytes;
    for (const std::string& line : lines) {
        bytes += line;
        bytes += "\r\n";
    }
    return bytes;
}

// Reads the file when it is there: false with `missing` when there is none, false with the error
// when it cannot be read (a folder, a pipe, a device, no permission).
bool ReadEntryFile(const std::string& path, std::string& bytes, std::error_code& ec, bool& missing) {
    // A missing file may still leave an error in ec, so callers must look at `missing` before they
    // treat false as a failure.
    missing = false;
    const std::optional<fs::path> file = TextPath(path);
    if (!file) {
        ec = std::make_error_code(std::errc::invalid_argument);
        return false;
    }
    const fs::file_status status = fs::status(*file, ec);
    if (ec || !fs::exists(status)) {
        // The file counts as missing whether or not its absence was also reported as an error;
        // other errors, such as a refused permission, remain failures.
        missing = !ec || ec == std::errc::no_such_file_or_directory;
        return false;
    }
    if (!fs::is_regular_file(status)) {
        // Never opened: a pipe would keep the reader waiting.
        ec = std::make_error_code(fs::is_directory(status) ? std::errc::is_a_directory : std::errc::invalid_argument);
        return false;
    }
    bool opened = false;
    return ReadFileBytes(path, bytes, ec, opened);
}

}  // namespace

// Plain joining: the folder must already end with a separator.
std::string GameInfoFilePath(const std::string& entryFolder) { return entryFolder + kGameInfoFileName; }

GameInfo NormalisedGameInfo(GameInfo info) {
    for (std::string* text : {&info.name, &info.program, &info.genre, &info.developer, &info.publisher, &info.series})
        *text = Trim(SingleLine(*text));
    // Notes keep their inner line breaks, unlike the other texts, because EscapeNotes puts them on
    // one line when they are written.
    info.notes = Trim(info.notes);
    if (info.year < 1000 || info.year > 9999) info.year = 0;
    if (info.rating < 1 || info.rating > 5) info.rating = 0;
    return info;
}

GameInfo GameInfoFromBytes(std::string_view bytes) { return GameInfoFromLines(SplitLines(bytes)); }

std::string GameInfoToBytes(const GameInfo& info, std::string_view oldBytes) {
    std::vector<std::string> lines = SplitLines(oldBytes);
    ApplyGameInfo(lines, info);
    return JoinLines(lines);
}

// The backslash is doubled as well, so that text which merely looks like an escape comes back
// unchanged: C:\new is written as C:\\new and does not turn into a line break.
std::string EscapeNotes(std::string_view notes) {
    std::string text;
    text.reserve(notes.size());
    for (const char c : notes) {
        if (c == '\\') {
            text += "\\\\";
        } else if (c == '\n') {
            text += "\\n";
        } else if (c == '\r') {
            text += "\\r";
        } else {
            text += c;
        }
    }
    return text;
}

std::string UnescapeNotes(std::string_view text) {
    std::string notes;
    notes.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        // Any other backslash, including one at the very end, is kept as it stands: \t stays two
        // characters. Skipping the second character of a pair makes \\n read as a backslash and an
        // n.
        if (c == '\\' && (next == '\\' || next == 'n' || next == 'r')) {
            notes += next == 'n' ? '\n' : next == 'r' ? '\r' : '\\';
            ++i;
        } else {
            notes += c;
        }
    }
    return notes;
}

StoredGameInfo ReadGameInfo(const std::string& catalogFile, std::string_view name, std::string_view program,
                            PathStyle style) {
    StoredGameInfo stored;
    stored.folder = EntryFolderFor(catalogFile, name, program, style);
    std::string bytes;
    std::error_code ec;
    bool missing = false;
    if (!ReadEntryFile(GameInfoFilePath(stored.folder), bytes, ec, missing)) {
        // No file is not an error: the state stays as StoredGameInfo sets it, and the folder is
        // already filled in for the caller.
        if (missing) return stored;
        stored.state = GameInfoState::Unreadable;
        stored.errorText = ec.message();
        return stored;
    }
    stored.state = GameInfoState::Present;
    stored.info = GameInfoFromBytes(bytes);
    return stored;
}

bool WriteGameInfo(const std::string& catalogFile, const std::string& name, const std::string& program,
                   GameInfo info, std::error_code& ec, PathStyle style) {
    const std::string folder = EntryFolderFor(catalogFile, name, program, style);
    if (!MakeEntryFolder(folder, ec)) return false;
    const std::string file = GameInfoFilePath(folder);
    std::string bytes;
    bool missing = false;
    // A file that exists but cannot be read stops the write. Going on would build the new content
    // from no lines and lose what the file holds.
    if (!ReadEntryFile(file, bytes, ec, missing) && !missing) return false;
    // The read of a missing file may have left its error here, which must not show after a
    // successful write.
    ec.clear();
    // The arguments that chose the folder also override the name and program in `info`, so the
    // file agrees with its folder.
    info.name = name;
    info.program = program;
    std::vector<std::string> lines = SplitLines(bytes);
    // Nothing changed: the file is left as it is, so that a shared folder sees no change either.
    if (!ApplyGameInfo(lines, info) && !missing) return true;
    return ReplaceFileContent(file, JoinLines(lines), ec);
}

std::string RenameGameInfoEntry(const std::string& entryFolder, const std::string& name, const std::string& program) {
    const std::string file = GameInfoFilePath(entryFolder);
    std::string bytes;
    std::error_code ec;
    bool missing = false;
    // Without a file there is nothing to rename: that counts as success, told by an empty text,
    // and no file is created.
    if (!ReadEntryFile(file, bytes, ec, missing)) return missing ? std::string() : ec.message();
    std::vector<std::string> lines = SplitLines(bytes);
    // Starts from what the file says, because ApplyGameInfo removes the keys whose value is empty;
    // a blank info would wipe the genre, notes and the rest.
    GameInfo info = GameInfoFromLines(lines);
    info.name = name;
    info.program = program;
    if (!ApplyGameInfo(lines, info)) return {};
    if (!ReplaceFileContent(file, JoinLines(lines), ec)) return ec.message();
    return {};
}
