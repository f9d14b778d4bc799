// A GOG game folder made of arbitrary bytes, read as the import reads it (ReadGogGame). The input
// is up to four pseudo-files split at NUL bytes:
//   1. the game's settings configuration (dosbox_game.conf),
//   2. its start configuration (dosbox_game_single.conf),
//   3. the folder's listing, one path below the game folder a line ("/" or "\" between names, a
//      final separator for a folder); a listed name that matches a configuration's name in any
//      letter case gives that file its name on the disk (a listed folder of that name leaves the
//      configuration out), every other file is made empty,
//   4. the set-up tool's start configuration (dosbox_game_setup.conf), optional.
// The info file is always the same: the game runs GOG's DOSBox from DOSBOX\ with the first two
// configurations, its set-up tool with the first and the fourth. Beyond not crashing, the entries
// must carry what the header promises: the settings that differ from DOSBox's defaults without the
// window keys, the translated start lines, the program those lines run, options that read back
// the same; and every listed name must be found from any letter case.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzSupport.h"
#include "core/EntryOptions.h"
#include "core/FileLocations.h"
#include "core/GogGame.h"
#include "core/ProgramScan.h"
#include "core/TextUtil.h"

namespace fs = std::filesystem;

namespace {

void Check(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "GOG configuration fuzz check failed: %s\n", what);
        std::abort();
    }
}

// One folder per process, memory-backed where there is such a folder; the game folder in it is
// made anew for every input. Its name holds a blank, as many games' folders do.
const fs::path& WorkFolder() {
    static const fs::path folder = [] {
        std::error_code ec;
        const fs::path base = fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
        return base / ("qv-fuzz-gogconfig-" + std::to_string(std::random_device{}()));
    }();
    return folder;
}

struct WorkFolderScope {
    WorkFolderScope() {
        std::error_code ec;
        fs::remove_all(WorkFolder(), ec);
        fs::create_directories(WorkFolder() / "Game Name");
    }
    ~WorkFolderScope() {
        std::error_code ec;
        fs::remove_all(WorkFolder(), ec);
    }
};

const char kInfo[] = R"({
  "gameId": "1207658924",
  "name": "Game Name",
  "playTasks": [
    {"arguments": "-conf \"..\\dosbox_game.conf\" -conf \"..\\dosbox_game_single.conf\" -noconsole -c \"exit\"",
     "category": "game", "isPrimary": true, "name": "Game Name", "path": "DOSBOX\\dosbox.exe",
     "type": "FileTask", "workingDir": "DOSBOX"},
    {"arguments": "-conf \"..\\dosbox_game.conf\" -conf \"..\\dosbox_game_setup.conf\" -noconsole -c \"exit\"",
     "category": "tool", "name": "Setup", "path": "DOSBOX\\dosbox.exe", "type": "FileTask", "workingDir": "DOSBOX"},
    {"category": "document", "name": "Manual", "path": "manual.pdf", "type": "FileTask"}
  ]
})";
const char* const kConfigNames[] = {"dosbox_game.conf", "dosbox_game_single.conf", "dosbox_game_setup.conf"};
constexpr std::size_t kMaxListed = 24;
constexpr std::size_t kMaxDepth = 4;
constexpr std::size_t kMaxName = 40;

std::vector<std::string_view> SplitAtNul(std::string_view bytes, std::size_t most) {
    std::vector<std::string_view> parts;
    while (parts.size() + 1 < most) {
        const std::size_t nul = bytes.find('\0');
        if (nul == std::string_view::npos) break;
        parts.push_back(bytes.substr(0, nul));
        bytes.remove_prefix(nul + 1);
    }
    parts.push_back(bytes);
    return parts;
}

// A listed path's names, or nothing for one that cannot be made as written.
std::optional<std::vector<std::string>> ListedNames(const std::string& line, bool& folder) {
    std::vector<std::string> names;
    std::string name;
    for (const char c : line + "/") {
        if (c != '/' && c != '\\') {
            name += c;
            continue;
        }
        if (name.empty()) continue;
        if (name == "." || name == ".." || name.size() > kMaxName) return std::nullopt;
        names.push_back(name);
        name.clear();
    }
    if (names.empty() || names.size() > kMaxDepth) return std::nullopt;
    folder = line.back() == '/' || line.back() == '\\';
    return names;
}

std::string FlippedCase(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
        else if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
    return text;
}

struct Listed {
    std::string relative;  // as made on the disk, "/" between names
    bool folder = false;
};

// The names made below the game folder: upper-case path -> the path as made, and whether it is a
// folder.
using Taken = std::map<std::string, std::pair<std::string, bool>>;

// Makes the listed files and folders below the game folder, leaving out those whose names would
// clash in letter case with names taken before (the search could then rightly find either), and
// returns what it made.
std::vector<Listed> MakeFolder(const fs::path& game, std::string_view listing, Taken& taken) {
    std::vector<Listed> made;
    for (const std::string& line : Lines(std::string(listing))) {
        if (made.size() == kMaxListed) break;
        bool folder = false;
        const std::optional<std::vector<std::string>> names = ListedNames(line, folder);
        if (!names) continue;
        std::string path;
        bool clash = false;
        for (std::size_t i = 0; i < names->size() && !clash; ++i) {
            path += (i ? "/" : "") + (*names)[i];
            const bool isFolder = i + 1 < names->size() || folder;
            const auto it = taken.find(UpperAscii(path));
            clash = it != taken.end() && (it->second.first != path || it->second.second != isFolder || !isFolder);
        }
        if (clash) continue;
        std::error_code ec;
        const fs::path target = game / path;
        if (folder) {
            fs::create_directories(target, ec);
        } else {
            fs::create_directories(target.parent_path(), ec);
            std::ofstream(target, std::ios::binary);
        }
        if (ec) continue;
        std::string prefix;
        for (std::size_t i = 0; i < names->size(); ++i) {
            prefix += (i ? "/" : "") + (*names)[i];
            taken[UpperAscii(prefix)] = {prefix, i + 1 < names->size() || folder};
        }
        made.push_back({path, folder});
    }
    return made;
}

std::string Key(const ConfigSetting& s) { return UpperAscii(s.section) + "\n" + UpperAscii(s.key); }

bool IsWindowKey(const std::string& key) {
    const std::string upper = UpperAscii(key);
    return upper == "FULLSCREEN" || upper == "OUTPUT" || upper == "FULLRESOLUTION" || upper == "WINDOWRESOLUTION";
}

bool IsSubsequence(const std::vector<std::string>& part, const std::vector<std::string>& whole) {
    std::size_t at = 0;
    for (const std::string& line : whole)
        if (at < part.size() && part[at] == line) ++at;
    return at == part.size();
}

struct Expected {
    std::string working;
    std::vector<std::string> startLines;
    std::optional<std::string> program;
    std::map<std::string, ConfigSetting> settings;  // by upper-case section and key
};

// What the header says a task that runs DOSBox with these configurations gives, put together
// from the public steps: the -conf files, layered (later keys win, [autoexec] sections follow one
// another), the start lines translated, the program they run.
Expected ExpectedTask(const std::string& game, std::string_view arguments) {
    Expected e;
    e.working = ResolveGogPath(game, "DOSBOX");
    std::vector<std::string> autoexec;
    for (const std::string& config : GogConfigFiles(e.working, arguments)) {
        std::error_code ec;
        if (!fs::is_regular_file(config, ec)) continue;
        const EntryOptions file = EntryOptions::FromBytes(Slurp(config));
        for (const ConfigSetting& s : file.Settings()) {
            // DOSBox's defaults do not care for letter case or blanks around the value.
            Check(DiffersFromDosboxDefault(s.section, s.key, s.value) ==
                      DiffersFromDosboxDefault(UpperAscii(s.section), FlippedCase(s.key), " " + UpperAscii(s.value) + "\t"),
                  "defaults ignore letter case and blanks");
            const auto it = e.settings.find(Key(s));
            if (it != e.settings.end()) it->second.value = s.value;
            else e.settings.emplace(Key(s), s);
        }
        for (const std::string& line : file.AutoexecLines()) {
            autoexec.push_back(line);
            (void)OverlayMountFolder(line);
        }
    }
    (void)GogMainProgram(autoexec);  // the lines as written, paths relative
    e.startLines = TranslateGogAutoexec(autoexec, e.working);
    e.program = GogMainProgram(e.startLines);
    for (auto it = e.settings.begin(); it != e.settings.end();)
        if (IsWindowKey(it->second.key) || !DiffersFromDosboxDefault(it->second.section, it->second.key, it->second.value) ||
            it->second.value.empty())
            it = e.settings.erase(it);
        else
            ++it;
    return e;
}

void CheckCandidate(const ProgramCandidate& c, const Expected& e, const std::string& game) {
    Check(c.folder == game, "the game folder");
    Check(!c.executable.empty() && c.programs == std::vector<std::string>{c.executable}, "one program");
    Check(e.program && c.executable == *e.program, "the program the start lines run");
    Check(c.manual.empty() || FileExists(c.manual), "a manual on the disk");

    const EntryOptions options = EntryOptions::FromBytes(c.options);
    Check(options.ToBytes() == c.options, "the options read back the same");
    Check(options.ReplacesStartLines(), "startlines=replace");
    Check(options.AutoexecLines() == e.startLines, "the translated start lines");
    std::map<std::string, ConfigSetting> settings;
    for (const ConfigSetting& s : options.Settings()) Check(settings.emplace(Key(s), s).second, "each key once");
    Check(settings.size() == e.settings.size(), "the settings that differ from the defaults");
    for (const auto& [key, s] : settings) {
        const auto it = e.settings.find(key);
        Check(it != e.settings.end() && it->second.key == s.key && it->second.value == s.value, "each setting's value");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::string_view> parts = SplitAtNul({reinterpret_cast<const char*>(data), size}, 4);
    const WorkFolderScope scope;
    const fs::path gamePath = WorkFolder() / "Game Name";
    const std::string game = gamePath.string();

    // The info file first, so that no listed name takes its place; then the listing; then each
    // configuration under its listed name, unless a folder has it.
    const std::string infoFile = (gamePath / "goggame-1207658924.info").string();
    std::ofstream(infoFile, std::ios::binary) << kInfo;
    Taken taken{{UpperAscii("goggame-1207658924.info"), {"goggame-1207658924.info", false}}};
    const std::vector<Listed> listed = MakeFolder(gamePath, parts.size() > 2 ? parts[2] : "", taken);
    const std::string_view configs[] = {parts[0], parts.size() > 1 ? parts[1] : "", parts.size() > 3 ? parts[3] : ""};
    for (std::size_t i = 0; i < 3; ++i) {
        if (i == 2 && parts.size() <= 3) continue;  // no set-up configuration
        const auto it = taken.find(UpperAscii(kConfigNames[i]));
        if (it != taken.end() && it->second.second) continue;
        const std::string name = it != taken.end() ? it->second.first : kConfigNames[i];
        std::ofstream(gamePath / name, std::ios::binary | std::ios::trunc)
            .write(configs[i].data(), static_cast<std::streamsize>(configs[i].size()));
    }

    // Every listed name is found from the letter case of the other, and from the working folder.
    for (const Listed& l : listed) {
        std::string windows = FlippedCase(l.relative);
        std::replace(windows.begin(), windows.end(), '/', '\\');
        Check(ResolveGogPath(game, windows) == game + "/" + l.relative, "a listed name found in any letter case");
        Check(ResolveGogPath(ResolveGogPath(game, "dosbox"), "..\\" + windows) == game + "/" + l.relative,
              "a listed name found from the working folder");
    }

    const std::optional<GogInfo> info = ParseGogInfo(Slurp(infoFile));
    Check(info && info->playTasks.size() == 3, "the info file reads");
    const Expected gameTask = ExpectedTask(game, info->playTasks[0].arguments);
    const Expected setupTask = ExpectedTask(game, info->playTasks[1].arguments);

    for (const Expected* e : {&gameTask, &setupTask}) {
        // Translated lines are translated already, and the overlays a DOSBox cannot mount are
        // the only lines left out.
        Check(TranslateGogAutoexec(e->startLines, e->working) == e->startLines, "translation is done once");
        const std::vector<std::string> without = UsableStartLines(e->startLines, false);
        const std::vector<std::string> with = UsableStartLines(e->startLines, true);
        Check(IsSubsequence(with, e->startLines) && IsSubsequence(without, with), "usable lines keep their order");
        for (const std::string& line : without) Check(!OverlayMountFolder(line), "no overlay without overlays");
        std::size_t plain = 0;
        for (const std::string& line : e->startLines) plain += OverlayMountFolder(line) ? 0 : 1;
        Check(without.size() == plain, "every other line is kept");
    }

    const std::vector<ProgramCandidate> found = ReadGogGame(game, infoFile);
    if (!gameTask.program) {
        Check(found.empty(), "no program, no entries");
        return 0;
    }
    Check(!found.empty() && found.size() <= 2, "the game and its tool");
    Check(found[0].kind == ProgramCandidate::Kind::GogGame && found[0].ticked && found[0].name == "Game Name",
          "the game first, ticked");
    CheckCandidate(found[0], gameTask, game);
    Check((found.size() == 2) == setupTask.program.has_value(), "the tool when its lines run a program");
    if (found.size() == 2) {
        Check(found[1].kind == ProgramCandidate::Kind::GogTask && !found[1].ticked &&
                  found[1].name == "Game Name - Setup",
              "the tool second, unticked");
        CheckCandidate(found[1], setupTask, game);
    }
    return 0;
}
