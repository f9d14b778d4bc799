#include "core/ProgramRoles.h"

#include <array>

#include "core/TextUtil.h"

namespace {

using R = ProgramRole;

// Exact names first: "SOUND" is a sound set-up, while a longer SOUND... name is offered when it
// is all a folder holds.
constexpr auto Table = std::to_array<ProgramRoleRow>({
    // DOS extenders and DPMI hosts, the loaders games start them with, and their tools.
    {"DOS4GW", R::Extender, false},
    {"DOS4G", R::Extender, false},
    {"4GWPRO", R::Extender, false},
    {"DOS32A", R::Extender, false},
    {"PMODEW", R::Extender, false},
    {"PMWSETUP", R::Extender, false},
    {"PMWBIND", R::Extender, false},
    {"PMWLITE", R::Extender, false},
    {"CWSDPMI", R::Extender, false},
    {"CWSDPR0", R::Extender, false},
    {"CWSDSTUB", R::Extender, false},
    {"CWSPARAM", R::Extender, false},
    {"HDPMI16", R::Extender, false},
    {"HDPMI32", R::Extender, false},
    {"RTM", R::Extender, false},
    {"32RTM", R::Extender, false},
    {"DPMILOAD", R::Extender, false},
    {"RUN386", R::Extender, false},
    {"CFIG386", R::Extender, false},
    {"WDOSX", R::Extender, false},
    {"EMX", R::Extender, false},
    {"RSX", R::Extender, false},
    {"UNIVBE", R::Extender, false},
    {"UVCONFIG", R::Extender, false},
    // Set-up, install and sound set-up programs.
    {"SETUP", R::Setup, false},
    {"INSTALL", R::Setup, false},
    {"INSTALLER", R::Setup, false},
    {"CONFIG", R::Setup, false},
    {"SETSOUND", R::Setup, false},
    {"SETSND", R::Setup, false},
    {"SNDSETUP", R::Setup, false},
    {"SETUPSND", R::Setup, false},
    {"SETBLAST", R::Setup, false},
    {"SETMUSIC", R::Setup, false},
    {"SOUND", R::Setup, false},
    // Order forms, registration and vendor forms, catalogs of the maker's other games.
    {"ORDER", R::OrderForm, false},
    {"ORDERFRM", R::OrderForm, false},
    {"REGISTER", R::OrderForm, false},
    {"REGINFO", R::OrderForm, false},
    {"VENDOR", R::OrderForm, false},
    {"VENDINFO", R::OrderForm, false},
    {"CATALOG", R::OrderForm, false},
    // Help and read-me viewers. README and HELP only ever show the game's own texts; a file
    // viewer is a program of its own when nothing else is there.
    {"README", R::Viewer, false},
    {"READTHIS", R::Viewer, false},
    {"HELP", R::Viewer, false},
    {"VIEWER", R::Viewer, true},
    {"LIST", R::Viewer, true},
    {"DOCS", R::Viewer, true},
    // Uninstallers.
    {"DEINSTAL", R::Uninstaller, false},
    {"REMOVE", R::Uninstaller, false},
    // Names that begin so: a sound set-up (SOUNDSET, SOUNDCFG) beside a game, but a game of its
    // own may be named so too.
    {"SOUND*", R::Setup, true},
    {"UNINST*", R::Uninstaller, false},
    {"UNWISE*", R::Uninstaller, false},
    {"DEINST*", R::Uninstaller, false},
});

bool Matches(std::string_view pattern, std::string_view upperStem) {
    if (pattern.ends_with('*')) return upperStem.starts_with(pattern.substr(0, pattern.size() - 1));
    return upperStem == pattern;
}

// ---- batch files ------------------------------------------------------------------------------

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == ',' || c == ';' || c == '\f' || c == '\v'; }

// The words of a line: blanks (DOS also takes , and ;) between them, "..." one word; "=" is
// kept inside a word, so that an `if A==B` reads as one.
std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && IsBlank(line[i])) ++i;
        if (i >= line.size()) break;
        const std::size_t start = i;
        bool quoted = false;
        while (i < line.size() && (quoted || !IsBlank(line[i]))) {
            if (line[i] == '"') quoted = !quoted;
            ++i;
        }
        words.push_back(line.substr(start, i - start));
    }
    return words;
}

// A command word as a path: quotes taken out, cut at an option or a redirection.
std::string CommandPath(std::string_view word) {
    std::string out;
    for (const char c : word) {
        if (c == '"') continue;
        if (c == '/' || c == '>' || c == '<' || c == '|') break;
        out += UpperAsciiLetter(c);
    }
    return out;
}

// Works out a DOS path against the folder parts in `parts` (upper case, '\\' between them),
// leaving the parts of the folder or file it names; a path from the root starts from no parts.
void Resolve(std::string_view path, std::vector<std::string>& parts) {
    if (path.size() >= 2 && path[1] == ':') {  // a drive: from its root (C:KEEN is rare; taken so)
        parts.clear();
        path.remove_prefix(2);
    }
    if (!path.empty() && path.front() == '\\') parts.clear();
    std::size_t i = 0;
    while (i <= path.size()) {
        const std::size_t end = std::min(path.find('\\', i), path.size());
        const std::string_view part = path.substr(i, end - i);
        if (part == "..") {
            if (!parts.empty()) parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.emplace_back(part);
        }
        i = end + 1;
    }
}

std::string Joined(const std::vector<std::string>& parts) {
    std::string out;
    for (const std::string& part : parts) {
        if (!out.empty()) out += '/';
        out += part;
    }
    return out;
}

bool IsWord(std::string_view word, std::string_view upperName) {
    if (word.size() != upperName.size()) return false;
    for (std::size_t i = 0; i < word.size(); ++i)
        if (UpperAsciiLetter(word[i]) != upperName[i]) return false;
    return true;
}

// The file name part of an upper-case path.
std::string_view FileNameOf(std::string_view path) {
    const std::size_t slash = path.find_last_of("\\:");
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

}  // namespace

std::span<const ProgramRoleRow> ProgramRoleTable() { return Table; }

const ProgramRoleRow* ProgramRoleRowOf(std::string_view fileName) {
    const std::size_t dot = fileName.rfind('.');
    const std::string stem = UpperAscii(dot == std::string_view::npos ? fileName : fileName.substr(0, dot));
    for (const ProgramRoleRow& row : Table)
        if (Matches(row.stem, stem)) return &row;
    return nullptr;
}

std::vector<std::string> ProgramsStartedByBatch(std::string_view text) {
    if (text.size() > BatchFileReadLimit) text = text.substr(0, BatchFileReadLimit);
    if (const std::size_t eof = text.find('\x1A'); eof != std::string_view::npos) text = text.substr(0, eof);
    std::vector<std::string> started;
    std::vector<std::string> current;  // the folder the lines so far moved to
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        while (!line.empty() && (IsBlank(line.front()) || line.front() == '@')) line.remove_prefix(1);
        if (line.empty() || line.front() == ':') continue;  // a label, or a :: remark
        std::vector<std::string_view> words = Words(line);
        std::size_t w = 0;
        // The words before the command.
        while (w < words.size()) {
            if (IsWord(words[w], "CALL") || IsWord(words[w], "LH") || IsWord(words[w], "LOADHIGH")) {
                ++w;
            } else if (IsWord(words[w], "IF")) {
                ++w;
                if (w < words.size() && IsWord(words[w], "NOT")) ++w;
                if (w < words.size() && (IsWord(words[w], "EXIST") || IsWord(words[w], "ERRORLEVEL"))) {
                    w += 2;
                } else if (w < words.size()) {  // A==B, A ==B, A== B or A == B
                    const std::string_view first = words[w];
                    ++w;
                    const std::size_t eq = first.find("==");
                    if (eq == std::string_view::npos) {
                        if (w < words.size() && words[w].starts_with("==")) {
                            if (words[w] == "==") ++w;
                            ++w;
                        }
                    } else if (eq + 2 == first.size()) {
                        ++w;
                    }
                }
            } else {
                break;
            }
        }
        if (w >= words.size()) continue;
        const std::string_view commandWord = words[w];
        if (IsWord(commandWord, "REM") || IsWord(commandWord, "FOR") || IsWord(commandWord, "ECHO") ||
            commandWord.starts_with("ECHO.") || commandWord.starts_with("echo."))
            continue;
        std::string command = CommandPath(commandWord);
        // cd, chdir, cd\games, cd.., cd /d x
        std::string_view folder;
        bool changesFolder = false;
        for (const std::string_view cd : {std::string_view("CHDIR"), std::string_view("CD")}) {
            if (!command.starts_with(cd)) continue;
            const std::string_view rest = std::string_view(command).substr(cd.size());
            if (rest.empty()) {
                changesFolder = true;
                for (std::size_t k = w + 1; k < words.size(); ++k) {
                    if (words[k].starts_with('/')) continue;  // cd /d
                    folder = words[k];
                    break;
                }
            } else if (rest.front() == '\\' || rest.front() == '.') {
                changesFolder = true;
                folder = commandWord.substr(cd.size());
            }
            break;
        }
        if (changesFolder) {
            if (!folder.empty()) {
                const std::string path = CommandPath(folder);
                Resolve(path, current);
            }
            continue;
        }
        if (command.empty() || (command.size() == 2 && command[1] == ':')) continue;  // a drive change
        std::vector<std::string> parts = current;
        Resolve(command, parts);
        if (parts.empty()) continue;
        started.push_back(Joined(parts));
        // An extender started with its program: the program is the next word.
        if (const ProgramRoleRow* row = ProgramRoleRowOf(FileNameOf(command));
            row && row->role == ProgramRole::Extender && w + 1 < words.size() && !words[w + 1].starts_with('/')) {
            std::vector<std::string> program = current;
            Resolve(CommandPath(words[w + 1]), program);
            if (!program.empty()) started.push_back(Joined(program));
        }
    }
    return started;
}
