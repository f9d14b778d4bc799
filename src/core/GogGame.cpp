/*
 * Turns the info file of a GOG game folder into program candidates with their DOSBox options.
 * ReadGogGame parses the JSON and picks the primary task; for that task and then the others,
 * ReadDosboxTask finds the configuration files named in the arguments and OptionsFromDosboxConfigs
 * merges them. The joined [autoexec] lines are translated first, which makes their relative mount
 * paths absolute, and then followed like a small DOS session to find the program they start. That
 * order matters, because GogMainProgram uses the mount paths as they stand. Without a usable
 * primary task the folder gives no candidates at all.
 */
#include "core/GogGame.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <map>
#include <system_error>

#include <nlohmann/json.hpp>

#include "core/FileIO.h"
#include "core/FileLocations.h"
#include "core/ProgramScan.h"
#include "core/TextUtil.h"

namespace fs = std::filesystem;

namespace {

bool EqualNoCase(std::string_view a, std::string_view b) { return a.size() == b.size() && UpperAscii(a) == UpperAscii(b); }

bool EndsWithNoCase(std::string_view text, std::string_view end) {
    // The length test must come first: without it the subtraction would wrap round for a text
    // shorter than the ending.
    return text.size() >= end.size() && EqualNoCase(text.substr(text.size() - end.size()), end);
}

// ---- JSON -----------------------------------------------------------------------------------

using Json = nlohmann::json;

// Deeper nesting makes the file no info file (GOG's nest a few); the parser itself keeps its
// levels on the heap, so that nothing deep can overflow the stack while it is read.
constexpr int kMaxJsonDepth = 64;

// The value of a whole JSON text (a UTF-8 byte order mark in front allowed); nothing when the
// text is not JSON, not UTF-8, or nests more than kMaxJsonDepth levels (the outermost counts).
std::optional<Json> ParseJson(std::string_view text) {
    // No JSON text holds a NUL byte; nlohmann's parser would take one for the end of the text.
    if (text.find('\0') != std::string_view::npos) return std::nullopt;
    bool tooDeep = false;
    const Json::parser_callback_t depthLimit = [&tooDeep](int depth, Json::parse_event_t event, Json&) {
        // The parser counts depth from 0, so a start at 63 opens the 64th level and is still
        // allowed, while one at 64 opens the 65th and is too deep.
        if ((event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start) &&
            depth >= kMaxJsonDepth)
            tooDeep = true;
        return !tooDeep;  // once too deep, the rest is read without being kept
    };
    Json value = Json::parse(text.begin(), text.end(), depthLimit, /*allow_exceptions=*/false);
    // With exceptions off, a syntax error shows only as a discarded value. The flag is tested as
    // well, since dropping the deep parts may leave a value that looks complete.
    if (tooDeep || value.is_discarded()) return std::nullopt;
    return value;
}

// The member's text when the object has it as a string, else empty. Of members of the same name
// the last counts.
std::string StringMember(const Json& object, const char* name) {
    const auto member = object.find(name);
    // A member of another type, such as a number or null, counts as missing; asking it for a
    // string would throw.
    return member != object.end() && member->is_string() ? member->get<std::string>() : std::string();
}

// ---- DOSBox's defaults ------------------------------------------------------------------------

struct DefaultSetting {
    std::string_view section, key, value;
};

// DOSBox 0.74's configuration as it writes it first; a key may have more than one such value.
constexpr DefaultSetting kDosboxDefaults[] = {
    {"sdl", "fullscreen", "false"},        {"sdl", "fulldouble", "false"},
    {"sdl", "fullresolution", "original"}, {"sdl", "windowresolution", "original"},
    {"sdl", "output", "surface"},          {"sdl", "autolock", "true"},
    {"sdl", "sensitivity", "100"},         {"sdl", "waitonerror", "true"},
    {"sdl", "priority", "higher,normal"},  {"sdl", "mapperfile", "mapper-0.74.map"},
    {"sdl", "usescancodes", "true"},       {"dosbox", "language", ""},
    {"dosbox", "machine", "svga_s3"},      {"dosbox", "captures", "capture"},
    {"dosbox", "memsize", "16"},           {"render", "frameskip", "0"},
    {"render", "aspect", "false"},         {"render", "scaler", "normal2x"},
    {"cpu", "core", "auto"},               {"cpu", "cputype", "auto"},
    {"cpu", "cycles", "auto"},             {"cpu", "cycleup", "10"},
    {"cpu", "cycledown", "20"},            {"mixer", "nosound", "false"},
    {"mixer", "rate", "44100"},            {"mixer", "blocksize", "1024"},
    {"mixer", "prebuffer", "20"},          {"midi", "mpu401", "intelligent"},
    {"midi", "mididevice", "default"},     {"midi", "midiconfig", ""},
    {"sblaster", "sbtype", "sb16"},        {"sblaster", "sbbase", "220"},
    {"sblaster", "irq", "7"},              {"sblaster", "dma", "1"},
    {"sblaster", "hdma", "5"},             {"sblaster", "sbmixer", "true"},
    {"sblaster", "oplmode", "auto"},       {"sblaster", "oplemu", "default"},
    {"sblaster", "oplrate", "44100"},      {"gus", "gus", "false"},
    {"gus", "gusrate", "44100"},           {"gus", "gusbase", "240"},
    {"gus", "gusirq", "5"},                {"gus", "gusdma", "3"},
    {"gus", "ultradir", "C:\\ULTRASND"},   {"speaker", "pcspeaker", "true"},
    {"speaker", "pcrate", "44100"},        {"speaker", "tandy", "auto"},
    {"speaker", "tandyrate", "44100"},     {"speaker", "disney", "true"},
    {"joystick", "joysticktype", "auto"},  {"joystick", "timed", "true"},
    {"joystick", "autofire", "false"},     {"joystick", "swap34", "false"},
    {"joystick", "buttonwrap", "false"},   {"serial", "serial1", "dummy"},
    {"serial", "serial2", "dummy"},        {"serial", "serial3", "disabled"},
    {"serial", "serial4", "disabled"},     {"dos", "xms", "true"},
    {"dos", "ems", "true"},                {"dos", "umb", "true"},
    {"dos", "keyboardlayout", "auto"},     {"ipx", "ipx", "false"},
    // Debian's 0.74-3 writes these instead.
    {"sdl", "mapperfile", "mapper-0.74-3.map"}, {"mixer", "prebuffer", "25"},
};

// Window keys that would fight the user's Settings (full screen, aspect) and GOG's Windows setup.
constexpr std::array<std::string_view, 4> kWindowKeys = {"fullscreen", "output", "fullresolution", "windowresolution"};

// ---- command lines and start lines ------------------------------------------------------------

std::string Quoted(const std::string& word) { return "\"" + word + "\""; }

// A word of a rebuilt line: quoted when it holds a blank.
std::string AsWord(const std::string& word) {
    // An empty word is quoted too, since it would vanish when the rebuilt line is split again.
    return word.find_first_of(" \t") == std::string::npos && !word.empty() ? word : Quoted(word);
}

// The first word of a DOS line without a leading "@", in upper case.
std::string CommandOf(const std::vector<std::string>& words) {
    if (words.empty()) return {};
    // The view points into the first word and only moves past the "@" signs, so "@@echo" gives
    // "ECHO" and the caller's word keeps its form.
    std::string_view first = words.front();
    while (!first.empty() && first.front() == '@') first.remove_prefix(1);
    return UpperAscii(first);
}

bool IsCommentLine(std::string_view trimmed) {
    return !trimmed.empty() && (trimmed.front() == '#' || trimmed.front() == '%');
}

// "C:\GAMES", "\GAMES" or "/games": a path that no folder of the game can be below.
bool IsRootedPath(std::string_view path) {
    // Any second character of ":" counts as a drive, so "C:GAME" is rooted as well and is never
    // joined to a folder.
    return (!path.empty() && (path.front() == '\\' || path.front() == '/')) ||
           (path.size() >= 2 && path[1] == ':');
}

bool IsDriveLetter(std::string_view word) {
    return word.size() == 1 && ((word[0] >= 'A' && word[0] <= 'Z') || (word[0] >= 'a' && word[0] <= 'z'));
}

// A mount line taken apart. Paths are kept as indexes into the caller's words, so that
// TranslateGogAutoexec can replace them in place and leave the other words alone.
struct MountLine {
    bool image = false;              // imgmount
    char drive = 0;                  // upper case
    std::vector<std::size_t> paths;  // indexes of the path words
    bool overlay = false;
};

// A mount or imgmount line that mounts a drive (not "mount -u" or a bare "mount").
std::optional<MountLine> ParseMountLine(const std::vector<std::string>& words) {
    const std::string command = CommandOf(words);
    // In "mount -u c" the second word is no drive letter, and "mount c" has only two words;
    // neither gets past this test.
    if ((command != "MOUNT" && command != "IMGMOUNT") || words.size() < 3 || !IsDriveLetter(words[1])) return std::nullopt;
    MountLine mount;
    mount.image = command == "IMGMOUNT";
    mount.drive = UpperAscii(words[1])[0];
    std::size_t i = 2;
    // mount takes a single path, while imgmount takes every word up to the first switch: "imgmount
    // d a.iso b.iso -t iso" gives the indexes 2 and 3.
    for (; i < words.size() && !words[i].starts_with('-'); ++i) {
        mount.paths.push_back(i);
        if (!mount.image) {
            ++i;
            break;
        }
    }
    // The search begins after the paths, and the bound k + 1 keeps a "-t" at the end of the line
    // from reading past the last word.
    for (std::size_t k = i; k + 1 < words.size(); ++k)
        if (EqualNoCase(words[k], "-t") && EqualNoCase(words[k + 1], "overlay")) mount.overlay = true;
    // The third word was a switch, so nothing is mounted from a path.
    if (mount.paths.empty()) return std::nullopt;
    return mount;
}

// The entry of the folder whose name matches without regard to ASCII letter case.
std::optional<std::string> MatchInFolder(const fs::path& folder, std::string_view name) {
    std::error_code ec;
    const std::string upper = UpperAscii(name);
    for (fs::directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec), end; !ec && it != end;
         it.increment(ec)) {
        const std::optional<std::string> entry = PathText(it->path().filename());
        // Where several names differ only in letter case, the first one the folder lists is taken.
        // Comparing the lengths first spares most names the conversion.
        if (entry && entry->size() == name.size() && UpperAscii(*entry) == upper) return entry;
    }
    return std::nullopt;
}

bool IsDosProgramFile(std::string_view name) {
    return EndsWithNoCase(name, ".exe") || EndsWithNoCase(name, ".com") || EndsWithNoCase(name, ".bat");
}

std::string ReadSmallFile(const std::string& path, std::size_t limit) {
    std::string bytes;
    std::error_code ec;
    bool opened = false;
    // An unreadable file and one over the limit both give empty text, which the callers treat as
    // nothing there: ParseGogInfo turns it down and OptionsFromDosboxConfigs passes over it.
    if (!ReadFileBytes(path, bytes, ec, opened) || bytes.size() > limit) return {};
    return bytes;
}

constexpr std::size_t kMaxInfoBytes = 1 << 20;
constexpr std::size_t kMaxConfigBytes = 1 << 20;

// True when the path lies in the game folder (named as written, without following links).
bool InsideGame(const fs::path& folder, const fs::path& path) {
    // For the folder /g/game, the path /g/game/doc.pdf becomes "doc.pdf" and is inside, while
    // /g/other becomes "../other" and is not. An empty result means the two have no common root.
    // The folder itself gives "." and counts as inside.
    const fs::path inside = path.lexically_normal().lexically_relative(folder.lexically_normal());
    return !inside.empty() && *inside.begin() != "..";
}

// The path of a link or document task when it names a file inside the game folder.
std::optional<std::string> FileInGame(const std::string& gameFolder, std::string reference) {
    constexpr std::string_view fileScheme = "file:///";
    if (reference.size() >= fileScheme.size() && EqualNoCase(std::string_view(reference).substr(0, fileScheme.size()), fileScheme))
        reference = reference.substr(fileScheme.size() - 1);
    else if (reference.find("://") != std::string::npos)
        return std::nullopt;  // a web page
    if (reference.empty()) return std::nullopt;
    std::string path;
    if (IsRootedPath(reference)) {
        path = reference;  // only a path of this system can be inside the folder
    } else {
        path = ResolveGogPath(gameFolder, reference);
    }
    const std::optional<fs::path> file = TextPath(path);
    const std::optional<fs::path> folder = TextPath(gameFolder);
    if (!file || !folder || !FileExists(path)) return std::nullopt;
    // This is tested on the finished path, because a relative reference with ".." in it can climb
    // out of the folder while it is resolved.
    if (!InsideGame(*folder, *file)) return std::nullopt;
    return path;
}

struct TaskEntry {
    std::string executable;
    EntryOptions options;
};

// What a task that runs GOG's DOSBox with configuration files gives as an entry.
std::optional<TaskEntry> ReadDosboxTask(const std::string& gameFolder, const GogTask& task) {
    // A task without a type is treated like a file task; other types, such as URLTask, never start
    // DOSBox.
    if (!EqualNoCase(task.type, "FileTask") && !task.type.empty()) return std::nullopt;
    const std::string working = task.workingDir.empty() ? gameFolder : ResolveGogPath(gameFolder, task.workingDir);
    // The configurations are read from the working folder: one outside the game's folder makes no
    // entry (a downloaded folder's info file names only places of its own).
    const std::optional<fs::path> workingPath = TextPath(working);
    const std::optional<fs::path> gamePath = TextPath(gameFolder);
    if (!workingPath || !gamePath || (working != gameFolder && !InsideGame(*gamePath, *workingPath))) return std::nullopt;
    const std::vector<std::string> configs = GogConfigFiles(working, task.arguments);
    if (configs.empty()) return std::nullopt;

    std::vector<std::string> texts;
    // The order of the files is kept because later ones override earlier ones. One that cannot be
    // read adds an empty text and does not spoil the rest.
    for (const std::string& config : configs) texts.push_back(ReadSmallFile(config, kMaxConfigBytes));
    // Relative mounts are resolved against the working folder, not against the folder a
    // configuration file lies in.
    DosboxConfigEntry read = OptionsFromDosboxConfigs(texts, working);
    if (!read.program) return std::nullopt;
    return TaskEntry{std::move(*read.program), std::move(read.options)};
}

}  // namespace

// ---- the info file ----------------------------------------------------------------------------

bool IsGogInfoFileName(std::string_view fileName) {
    constexpr std::string_view prefix = "goggame-", suffix = ".info";
    // Prefix and suffix make 13 characters and the name must be longer, so "goggame-.info" is
    // turned down and at least one digit is sure to be looked at below.
    if (fileName.size() <= prefix.size() + suffix.size() || !EqualNoCase(fileName.substr(0, prefix.size()), prefix) ||
        !EndsWithNoCase(fileName, suffix))
        return false;
    const std::string_view digits = fileName.substr(prefix.size(), fileName.size() - prefix.size() - suffix.size());
    return digits.find_first_not_of("0123456789") == std::string_view::npos;
}

std::optional<GogInfo> ParseGogInfo(std::string_view json) {
    const std::optional<Json> document = ParseJson(json);
    if (!document || !document->is_object()) return std::nullopt;
    GogInfo info;
    info.name = Trim(SingleLine(StringMember(*document, "name")));
    if (info.name.empty()) return std::nullopt;
    const auto tasks = document->find("playTasks");
    // A missing or malformed task list still gives the name; ReadGogGame then finds no primary
    // task and stops.
    if (tasks == document->end() || !tasks->is_array()) return info;
    for (const Json& item : *tasks) {
        if (!item.is_object()) continue;
        GogTask task;
        task.name = Trim(SingleLine(StringMember(item, "name")));
        task.category = StringMember(item, "category");
        task.type = StringMember(item, "type");
        task.path = StringMember(item, "path");
        task.workingDir = StringMember(item, "workingDir");
        task.arguments = StringMember(item, "arguments");
        task.link = StringMember(item, "link");
        const auto primary = item.find("isPrimary");
        // The type is tested before the value is taken, since get<bool> throws for a string or a
        // number. Anything but a true boolean means not primary.
        task.primary = primary != item.end() && primary->is_boolean() && primary->get<bool>();
        info.playTasks.push_back(std::move(task));
    }
    return info;
}

// The pointer leads into info.playTasks and holds only while that list is alive and unchanged. A
// task marked primary wins over one of the category "game", wherever they stand in the list; null
// means neither exists.
const GogTask* PrimaryGogTask(const GogInfo& info) {
    for (const GogTask& task : info.playTasks)
        if (task.primary) return &task;
    for (const GogTask& task : info.playTasks)
        if (EqualNoCase(task.category, "game")) return &task;
    return nullptr;
}

// ---- paths and lines --------------------------------------------------------------------------

std::vector<std::string> SplitCommandLine(std::string_view line) {
    // Quotes may open inside a word and are dropped, and an unclosed one runs to the end of the
    // line. A backslash is an ordinary character here, as DOS paths need it to be.
    std::vector<std::string> words;
    std::string word;
    bool inWord = false, quoted = false;
    for (const char c : line) {
        if (c == '"') {
            quoted = !quoted;
            // A pair of quotes with nothing between them counts as a word, so an empty argument
            // keeps its place.
            inWord = true;
        } else if (!quoted && (c == ' ' || c == '\t')) {
            if (inWord) words.push_back(std::move(word));
            // The word was moved from, which leaves its content unspecified; clearing it gives the
            // next word a sure start.
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (inWord) words.push_back(std::move(word));
    return words;
}

std::string ResolveGogPath(const std::string& folder, std::string_view relativePath) {
    const std::optional<fs::path> base = TextPath(folder);
    if (!base) return folder;
    fs::path path = base->lexically_normal();
    // A final separator leaves an empty last name; without this step the first ".." would remove
    // only that and stay in the same folder.
    if (path.filename().empty() && path.has_parent_path() && path != path.root_path()) path = path.parent_path();
    bool onDisk = true;  // while every name so far matched a real folder
    std::size_t start = 0;
    while (start <= relativePath.size()) {
        std::size_t end = relativePath.find_first_of("\\/", start);
        if (end == std::string_view::npos) end = relativePath.size();
        const std::string name(relativePath.substr(start, end - start));
        start = end + 1;
        if (name.empty() || name == ".") continue;
        if (name == "..") {
            // Going up from the root stays at the root, as it does in DOS.
            if (path != path.root_path()) path = path.parent_path();
            std::error_code ec;
            // Going up may lead from a missing folder back to a real one, so matching against the
            // disk can start again.
            onDisk = fs::is_directory(path, ec);
            continue;
        }
        std::error_code ec;
        // The name as written is tried first, so an exact match wins over one in another letter
        // case and the folder is listed only when needed.
        if (onDisk && !fs::exists(path / name, ec)) {
            if (const std::optional<std::string> match = MatchInFolder(path, name)) {
                path /= *match;
                continue;
            }
            // Nothing can be matched below a name that does not exist, so the names after it are
            // added as written.
            onDisk = false;
        }
        path /= name;
    }
    return PathText(path).value_or(folder);
}

std::vector<std::string> GogConfigFiles(const std::string& workingFolder, std::string_view arguments) {
    const std::vector<std::string> words = SplitCommandLine(arguments);
    std::vector<std::string> files;
    for (std::size_t i = 0; i + 1 < words.size(); ++i)
        if (EqualNoCase(words[i], "-conf") && !words[i + 1].empty()) {
            files.push_back(IsRootedPath(words[i + 1]) ? words[i + 1] : ResolveGogPath(workingFolder, words[i + 1]));
            // Skips the value just taken, so that a file named like the switch is not read as
            // another switch.
            ++i;
        }
    return files;
}

bool DiffersFromDosboxDefault(std::string_view section, std::string_view key, std::string_view value) {
    const std::string trimmed = Trim(value);
    // A key may have several rows, and matching one of them is enough: a mixer prebuffer of 20 or
    // 25 is a default, 30 is not. A key the table does not know always differs and is therefore
    // kept.
    for (const DefaultSetting& setting : kDosboxDefaults)
        if (EqualNoCase(setting.section, section) && EqualNoCase(setting.key, key) && EqualNoCase(setting.value, trimmed))
            return false;
    return true;
}

std::vector<std::string> TranslateGogAutoexec(const std::vector<std::string>& lines, const std::string& workingFolder) {
    std::vector<std::string> out;
    for (const std::string& line : lines) {
        const std::string trimmed = Trim(line);
        if (trimmed.empty() || IsCommentLine(trimmed)) continue;
        std::vector<std::string> words = SplitCommandLine(trimmed);
        // CommandOf drops a leading "@", so "@exit" goes as well.
        if (CommandOf(words) == "EXIT") continue;  // the user's Settings say whether DOSBox closes
        const std::optional<MountLine> mount = ParseMountLine(words);
        if (!mount) {
            // Lines other than mounts keep their quotes, switches and letter case; only the blanks
            // around them are gone.
            out.push_back(trimmed);
            continue;
        }
        for (const std::size_t i : mount->paths)
            if (!IsRootedPath(words[i])) words[i] = ResolveGogPath(workingFolder, words[i]);
        std::string rebuilt;
        for (std::size_t i = 0; i < words.size(); ++i) {
            if (i > 0) rebuilt += ' ';
            const bool isPath = std::find(mount->paths.begin(), mount->paths.end(), i) != mount->paths.end();
            // Paths are always quoted and the word at index 1 is the drive letter. With the
            // working folder /g/dosbox and a folder /g/GAME on disk, the line mount c ..\GAME -t
            // dir becomes mount C "/g/GAME" -t dir.
            rebuilt += isPath ? Quoted(words[i]) : i == 1 ? UpperAscii(words[i]) : AsWord(words[i]);
        }
        out.push_back(rebuilt);
    }
    return out;
}

// Follows the start lines from top to bottom, keeping track of mounts, the current drive and the
// folder on each drive, and returns the host path of the first program started. Jumps and
// conditions are not followed. The lines should have been through TranslateGogAutoexec, because
// mount paths are used as they stand.
std::optional<std::string> GogMainProgram(const std::vector<std::string>& startLines) {
    static const std::array<std::string_view, 26> builtIns = {
        "MOUNT", "IMGMOUNT", "ECHO",  "CLS",    "SET",  "REM",   "PATH",    "KEYB",  "GOTO",
        "IF",    "CHOICE",   "PAUSE", "CONFIG", "TYPE", "DIR",   "MIXER",   "CYCLES", "SHIFT",
        "FOR",   "CTTY",     "COPY",  "DEL",    "MD",   "MKDIR", "SUBST",   "PROMPT"};
    // A drive is in one of the first two maps at most: mounting it one way removes it from the
    // other.
    std::map<char, std::string> folders;  // drive -> mounted folder
    std::map<char, std::string> images;   // drive -> first image
    std::map<char, std::vector<std::string>> cwd;  // drive -> DOS folders below its root
    // DOSBox starts on its own drive Z:, which is in neither map, so a program named before the
    // first change of drive is passed over.
    char drive = 'Z';
    for (const std::string& line : startLines) {
        std::vector<std::string> words = SplitCommandLine(line);
        if (words.empty() || words.front().starts_with(':')) continue;
        if (const std::optional<MountLine> mount = ParseMountLine(words)) {
            // An overlay only collects changes written over a folder mounted earlier; taking its
            // path would hide the folder that holds the program.
            if (mount->overlay) continue;
            (mount->image ? images : folders)[mount->drive] = words[mount->paths.front()];
            (mount->image ? folders : images).erase(mount->drive);
            // A fresh mount starts at the root of its drive.
            cwd[mount->drive].clear();
            continue;
        }
        std::string command = CommandOf(words);
        if (command.size() == 2 && command[1] == ':' && IsDriveLetter(command.substr(0, 1))) {
            drive = command[0];
            continue;
        }
        // "CD GAME", "CD\GAME", "CD.."
        if (command.starts_with("CD") && (command.size() == 2 || command[2] == '\\' || command[2] == '.')) {
            // The target is cut from the word as written, not from the upper-case command, so that
            // the folder names keep their letter case. "CD\GAME" gives "\GAME" and "CD.." gives
            // "..".
            std::string target = command.size() > 2 ? words.front().substr(words.front().find_first_of("\\.")) : "";
            if (target.empty() && words.size() > 1) target = words[1];
            std::vector<std::string>& folder = cwd[drive];
            // A leading backslash starts from the root of the drive; otherwise the names are added
            // to the current folder. From GAME, "CD ..\DATA" leaves just DATA.
            if (target.starts_with('\\')) folder.clear();
            std::size_t start = 0;
            while (start <= target.size()) {
                std::size_t end = target.find('\\', start);
                if (end == std::string::npos) end = target.size();
                const std::string name = target.substr(start, end - start);
                start = end + 1;
                if (name.empty() || name == ".") continue;
                if (name == "..") {
                    if (!folder.empty()) folder.pop_back();
                } else {
                    folder.push_back(name);
                }
            }
            continue;
        }
        if (std::find(builtIns.begin(), builtIns.end(), command) != builtIns.end()) continue;
        // "CALL GAME.BAT", "LOADFIX -f GAME.EXE", "LH GAME": the program comes after the switches.
        std::size_t word = 0;
        if (command == "CALL" || command == "LOADFIX" || command == "LH" || command == "LOADHIGH") {
            word = 1;
            while (word < words.size() && (words[word].starts_with('-') || words[word].starts_with('/'))) ++word;
            // Nothing but switches followed, so no program was started.
            if (word == words.size()) continue;
        }
        std::string name = words[word];
        while (!name.empty() && name.front() == '@') name.erase(0, 1);
        // "D:GAME.EXE" names its own drive; the rest of the name is then looked up from the
        // current folder of that drive.
        if (name.size() >= 2 && name[1] == ':' && IsDriveLetter(name.substr(0, 1))) {
            drive = UpperAscii(name.substr(0, 1))[0];
            name = name.substr(2);
        }
        if (name.empty()) continue;
        // A file inside an image has no path of its own on the host, so the drive's first image
        // stands for the program.
        if (images.contains(drive)) return images[drive];
        if (!folders.contains(drive)) continue;  // the emulator's own Z: tools
        std::string relative;
        // A name that starts with a backslash counts from the root of the drive, so the current
        // folder is left out.
        if (!name.starts_with('\\'))
            for (const std::string& folder : cwd[drive]) relative += folder + "\\";
        relative += name;
        // With an extension the path is returned whether or not the file exists.
        if (IsDosProgramFile(name)) return ResolveGogPath(folders[drive], relative);
        // DOS tries the extensions in this order, so where both GAME.COM and GAME.EXE exist the
        // first is the one that runs.
        for (const char* extension : {".COM", ".EXE", ".BAT"}) {
            const std::string path = ResolveGogPath(folders[drive], relative + extension);
            if (FileExists(path)) return path;
        }
        // With no such file on disk the name is still reported, as an .EXE, so that the caller
        // gets a program.
        return ResolveGogPath(folders[drive], relative + ".EXE");
    }
    return std::nullopt;
}

std::optional<std::string> OverlayMountFolder(const std::string& line) {
    const std::optional<MountLine> mount = ParseMountLine(SplitCommandLine(Trim(line)));
    if (!mount || !mount->overlay || mount->image) return std::nullopt;
    // ParseMountLine gives indexes, not texts, so the line is split a second time to fetch the
    // path.
    return SplitCommandLine(Trim(line))[mount->paths.front()];
}

std::vector<std::string> UsableStartLines(const std::vector<std::string>& lines, bool dosboxHasOverlay) {
    std::vector<std::string> usable;
    for (const std::string& line : lines) {
        const std::optional<std::string> overlay = OverlayMountFolder(line);
        // An overlay line is left out when this DOSBox does not know overlays or the folder is
        // missing. Every other line passes unchanged, in its order.
        if (overlay && (!dosboxHasOverlay || !FolderExists(*overlay))) continue;
        usable.push_back(line);
    }
    return usable;
}

DosboxConfigEntry OptionsFromDosboxConfigs(const std::vector<std::string>& configs, const std::string& workingFolder) {
    // DOSBox layers the files: later keys win, the [autoexec] sections follow one another.
    std::vector<ConfigSetting> settings;
    std::vector<std::string> autoexec;
    for (const std::string& bytes : configs) {
        if (bytes.empty()) continue;
        const EntryOptions file = EntryOptions::FromBytes(bytes);
        for (const ConfigSetting& setting : file.Settings()) {
            auto same = std::find_if(settings.begin(), settings.end(), [&](const ConfigSetting& s) {
                return EqualNoCase(s.section, setting.section) && EqualNoCase(s.key, setting.key);
            });
            // The setting keeps the place of its first appearance and takes the latest value:
            // "cycles=auto" in the first file and "cycles=20000" in the second give one setting
            // with 20000.
            if (same != settings.end()) same->value = setting.value;
            else settings.push_back(setting);
        }
        for (const std::string& line : file.AutoexecLines()) autoexec.push_back(line);
    }
    // The lines are joined before they are followed, since one file may mount the drive and the
    // next start the program.
    const std::vector<std::string> startLines = TranslateGogAutoexec(autoexec, workingFolder);

    DosboxConfigEntry entry;
    entry.program = GogMainProgram(startLines);
    entry.options.SetReplacesStartLines(true);
    for (const ConfigSetting& setting : settings) {
        const bool windowKey = std::any_of(kWindowKeys.begin(), kWindowKeys.end(),
                                           [&](std::string_view key) { return EqualNoCase(key, setting.key); });
        // The merged value is what counts: a key changed by one file and set back to its default
        // by a later one is not written. Window keys are left out whatever their section or value.
        if (!windowKey && DiffersFromDosboxDefault(setting.section, setting.key, setting.value))
            entry.options.SetValue(setting.section, setting.key, setting.value);
    }
    entry.options.SetAutoexecLines(startLines);
    return entry;
}

// ---- the game folder --------------------------------------------------------------------------

std::vector<ProgramCandidate> ReadGogGame(const std::string& gameFolder, const std::string& infoFile) {
    std::vector<ProgramCandidate> candidates;
    const std::optional<GogInfo> info = ParseGogInfo(ReadSmallFile(infoFile, kMaxInfoBytes));
    if (!info) return candidates;
    const GogTask* primary = PrimaryGogTask(*info);
    if (primary == nullptr) return candidates;
    // Without a program from the primary task the other tasks are not tried.
    std::optional<TaskEntry> game = ReadDosboxTask(gameFolder, *primary);
    if (!game) return candidates;

    std::string manual;
    for (const GogTask& task : info->playTasks) {
        const bool urlTask = EqualNoCase(task.type, "URLTask");
        // A URL task may name any kind of file, while for other tasks only a PDF counts as a
        // manual. The first one found in the game folder is taken.
        if (!urlTask && !EndsWithNoCase(task.path, ".pdf")) continue;
        if (const std::optional<std::string> file = FileInGame(gameFolder, urlTask ? task.link : task.path)) {
            manual = *file;
            break;
        }
    }

    // The lambda refers to `manual` instead of copying it, so the search above must be finished
    // before the first call.
    auto candidate = [&](std::string name, TaskEntry entry, ProgramCandidate::Kind kind) {
        ProgramCandidate c;
        c.folder = gameFolder;
        c.name = std::move(name);
        c.executable = std::move(entry.executable);
        c.manual = manual;
        c.programs = {c.executable};
        c.kind = kind;
        // Only the main game starts out ticked; the other tasks are offered unticked.
        c.ticked = kind == ProgramCandidate::Kind::GogGame;
        c.options = entry.options.ToBytes();
        return c;
    };
    candidates.push_back(candidate(info->name, std::move(*game), ProgramCandidate::Kind::GogGame));
    for (const GogTask& task : info->playTasks) {
        // The address is compared, not the content, because two tasks could hold the same texts.
        // This works because `primary` points into this same list.
        if (&task == primary) continue;
        std::optional<TaskEntry> entry = ReadDosboxTask(gameFolder, task);
        if (!entry) continue;
        // The game's name is put in front unless the task's name already holds it in any ASCII
        // letter case: for the game "Alpha", "Setup" becomes "Alpha - Setup" and "alpha setup"
        // stays as it is. A task without a name takes the game's.
        const std::string name = task.name.empty() ? info->name
                                 : UpperAscii(task.name).find(UpperAscii(info->name)) != std::string::npos
                                     ? task.name
                                     : info->name + " - " + task.name;
        candidates.push_back(candidate(name, std::move(*entry), ProgramCandidate::Kind::GogTask));
    }
    return candidates;
}
