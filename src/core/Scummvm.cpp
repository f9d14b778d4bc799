/*
 * Turns the text ScummVM prints into values and an entry's stored options into a ScummVM start.
 * The table and version readers and the argument builder work on their inputs alone, while the
 * program search and the start look at the host's file system. IsScummvmWord guards both
 * directions: it filters ids read from the table as well as ids and settings put on the command
 * line. RunScummvmEntry joins options, folders and arguments, but takes the program from its
 * inputs, so a search has to come before it.
 */
#include "core/Scummvm.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "core/EntryFolder.h"
#include "core/EntryOptions.h"
#include "core/FileIO.h"
#include "core/FileLocations.h"
#include "core/MessageSink.h"
#include "core/PathMap.h"
#include "core/ProcessInterfaces.h"
#include "core/RunConfig.h"
#include "core/TextUtil.h"
#include "core/Texts.h"

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// The lines of the text, ending at LF, CR LF or CR.
std::vector<std::string_view> LineViews(std::string_view text) {
    // The views point into the caller's buffer and are valid only as long as it is. Empty lines
    // between others are kept.
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n') continue;
        lines.push_back(text.substr(start, i - start));
        // CR LF counts as one end. Otherwise an empty line would appear between the table's header
        // and its dashes, and ParseScummvmDetect looks for the dashes directly below the header.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    if (start < text.size()) lines.push_back(text.substr(start));
    return lines;
}

bool IsHeader(std::string_view line) {
    const std::string t = Trim(line);
    return t.rfind("GameID", 0) == 0 && t.find("Description") != std::string::npos &&
           t.find("Full Path") != std::string::npos;
}

// The starts of the runs of dashes in the line under the header; nothing when it is no such line.
std::vector<std::size_t> DashColumns(std::string_view line) {
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < line.size(); ++i) {
        // "--- ---- --" gives 0, 4 and 9. Any character other than a dash or space rejects the
        // whole line.
        if (line[i] == '-' && (i == 0 || line[i - 1] == ' ')) starts.push_back(i);
        else if (line[i] != '-' && line[i] != ' ') return {};
    }
    // Exactly three columns with the first at 0, because ReadGameLine uses columns[1] and
    // columns[2] without checking the count.
    return starts.size() == 3 && starts[0] == 0 ? starts : std::vector<std::size_t>{};
}

// Stops at one character, so the root "/" stays as it is.
std::string WithoutFinalSeparator(std::string_view folder) {
    while (folder.size() > 1 && (folder.back() == '/' || folder.back() == '\\')) folder.remove_suffix(1);
    return std::string(folder);
}

// One game line, or nothing when the line cannot be read as one.
std::optional<ScummvmGame> ReadGameLine(std::string_view line, const std::vector<std::size_t>& columns,
                                        const std::string& asked) {
    const std::size_t idEnd = std::min(line.find(' '), line.size());
    ScummvmGame game;
    game.gameId = std::string(line.substr(0, idEnd));
    // Also drops lines that start with a space, since their id is empty, and lines whose first
    // word holds other characters, such as a comma.
    if (!IsScummvmWord(game.gameId)) return std::nullopt;
    const std::size_t pathColumn = columns[2];
    // The path column is trusted only when the id ended before the description column, as a longer
    // id shifts the rest of the line. The character before the column must be blank too, or the
    // column lies in the middle of an overlong description.
    std::size_t pathStart = std::string_view::npos;
    // In its column when the description ended before it.
    if (idEnd < columns[1] && line.size() > pathColumn && IsBlank(line[pathColumn - 1]) && !IsBlank(line[pathColumn]))
        pathStart = pathColumn;
    else if (!asked.empty()) {
        // Pushed out: the last " " + asked folder that ends there or at a separator.
        for (std::size_t at = line.rfind(asked); at != std::string_view::npos && at > idEnd;
             at = at == 0 ? std::string_view::npos : line.rfind(asked, at - 1)) {
            const std::size_t end = at + asked.size();
            // Asked for "/games", the text "/games/sky" matches and "/gamesold" does not. A folder
            // that itself ends in a separator, such as "/", needs no such end, because a name
            // follows it directly.
            const bool bounded = end == line.size() || line[end] == '/' || line[end] == '\\' ||
                                 asked == "/" || asked.back() == '/' || asked.back() == '\\';
            // Reading at - 1 stays in range because the loop runs only while at is greater than
            // idEnd.
            if (IsBlank(line[at - 1]) && bounded) {
                pathStart = at;
                break;
            }
        }
    }
    if (pathStart == std::string_view::npos || pathStart <= idEnd) return std::nullopt;
    game.path = std::string(line.substr(pathStart));
    while (!game.path.empty() && IsBlank(game.path.back())) game.path.pop_back();
    game.description = Trim(line.substr(idEnd, pathStart - idEnd));
    if (game.path.empty()) return std::nullopt;
    return game;
}

bool IsFile(const std::string& path) {
    const std::optional<std::filesystem::path> p = TextPath(path);
    // The error_code overload makes a missing or unreadable path answer false instead of throwing.
    // Links are followed, so a link to a program counts as a file.
    std::error_code ec;
    return p && std::filesystem::is_regular_file(*p, ec);
}

bool IsFolder(const std::string& path) {
    const std::optional<std::filesystem::path> p = TextPath(path);
    std::error_code ec;
    return p && std::filesystem::is_directory(*p, ec);
}



std::string InFolder(std::string folder, const std::string& name, PathStyle style) {
    // An empty folder stays empty; adding the separator would turn it into a path at the root.
    if (folder.empty()) return {};
    if (folder.back() != '/' && folder.back() != '\\') folder += style == PathStyle::Windows ? '\\' : '/';
    return folder + name;
}

std::vector<std::string> PathFolders(const std::string& variable, PathStyle style) {
    std::vector<std::string> folders;
    const char split = style == PathStyle::Windows ? ';' : ':';
    std::size_t start = 0;
    while (start <= variable.size()) {
        const std::size_t end = std::min(variable.find(split, start), variable.size());
        // Empty parts are dropped: "/usr/bin::/bin" gives two folders, and the current folder is
        // not searched for the gap.
        if (end > start) folders.push_back(variable.substr(start, end - start));
        start = end + 1;
    }
    return folders;
}

}  // namespace

std::vector<ScummvmGame> ParseScummvmDetect(std::string_view output, std::string_view askedFolder) {
    if (output.size() > kMaxDetectBytes) output = output.substr(0, kMaxDetectBytes);
    const std::string asked = askedFolder.empty() ? std::string() : WithoutFinalSeparator(askedFolder);
    const std::vector<std::string_view> lines = LineViews(output);
    std::vector<ScummvmGame> games;
    std::size_t i = 0;
    while (i < lines.size() && !IsHeader(lines[i])) ++i;
    // Covers both a missing header and a header on the last line, so lines[i + 1] below exists.
    if (i + 1 >= lines.size()) return games;
    const std::vector<std::size_t> columns = DashColumns(lines[i + 1]);
    if (columns.empty()) return games;
    for (i += 2; i < lines.size() && games.size() < kMaxDetectGames; ++i) {
        if (Trim(lines[i]).empty()) continue;
        // A line that cannot be read is passed over without ending the table, so messages mixed
        // into the output cost no later games.
        if (std::optional<ScummvmGame> game = ReadGameLine(lines[i], columns, asked)) games.push_back(std::move(*game));
    }
    return games;
}

std::vector<std::string> ScummvmDetectArguments(const std::string& folder, bool recursive) {
    std::vector<std::string> arguments{"--detect", "--path=" + folder};
    if (recursive) arguments.push_back("--recursive");
    return arguments;
}

bool IsScummvmWord(std::string_view text) {
    // A leading dash is refused because the game id stands bare on the command line and would be
    // taken for an option.
    if (text.empty() || text.size() > 64 || text[0] == '-') return false;
    return std::all_of(text.begin(), text.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
               c == ':' || c == '+' || c == '.';
    });
}

std::optional<std::vector<std::string>> ScummvmRunArguments(const ScummvmRun& run) {
    if (run.gameFolder.empty() || !IsScummvmWord(run.gameId)) return std::nullopt;
    std::vector<std::string> arguments{"-p", run.gameFolder, "--savepath=" + run.saveFolder,
                                       "--screenshotpath=" + run.capturesFolder, run.fullScreen ? "-f" : "-F"};
    // The word test also serves as the test for "not set": an empty or unusable language or
    // graphics mode just leaves its option out, while a bad game id refuses the whole run.
    if (IsScummvmWord(run.language)) arguments.insert(arguments.end(), {"-q", run.language});
    if (IsScummvmWord(run.graphicsMode)) arguments.insert(arguments.end(), {"-g", run.graphicsMode});
    if (run.subtitles) arguments.push_back("-n");
    arguments.push_back(run.gameId);
    return arguments;
}

std::vector<ScummvmProgram> FindAllScummvm(const ScummvmSearch& search) {
    std::vector<ScummvmProgram> found;
    // The order of adding is the order of preference, as FindScummvm takes the first. The same
    // program can turn up twice, for example when the path variable names a folder twice.
    const auto add = [&](ScummvmProgram program) {
        if (std::find(found.begin(), found.end(), program) == found.end()) found.push_back(std::move(program));
    };
    // A chosen program rules out the search: when its file is missing the list is empty, with no
    // fallback to another installation.
    if (!search.chosenProgram.empty()) {
        if (IsFile(search.chosenProgram)) add({search.chosenProgram, {}, false});
        return found;
    }
    const bool windows = search.style == PathStyle::Windows;
    const std::string name = windows ? std::string(kScummvmProgramName) + ".exe" : kScummvmProgramName;
    for (const std::string& folder : PathFolders(search.pathVariable, search.style)) {
        const std::string path = InFolder(folder, name, search.style);
        if (IsFile(path)) add({path, {}, false});
    }
    if (windows) return found;
    if (IsFile(kScummvmDebianProgram)) add({kScummvmDebianProgram, {}, false});
    std::vector<std::string> wrappers{std::string("/var/lib/flatpak/exports/bin/") + kScummvmFlatpakName};
    // Without a home folder InFolder gives an empty string, and the bare wrapper name would then
    // be looked up in the current folder.
    if (!search.homeFolder.empty())
        wrappers.push_back(InFolder(search.homeFolder, ".local/share/flatpak/exports/bin/", search.style) +
                           kScummvmFlatpakName);
    for (const std::string& wrapper : wrappers)
        if (IsFile(wrapper)) add({wrapper, {}, true});
    // The app folder shows that the Flatpak is installed even when no wrapper was found; it can
    // then be started through the flatpak program itself, which comes last in the list.
    const bool installed = IsFolder(std::string("/var/lib/flatpak/app/") + kScummvmFlatpakName) ||
                           (!search.homeFolder.empty() &&
                            IsFolder(InFolder(search.homeFolder, ".local/share/flatpak/app/", search.style) +
                                     kScummvmFlatpakName));
    if (installed)
        for (const std::string& folder : PathFolders(search.pathVariable, search.style)) {
            const std::string flatpak = InFolder(folder, "flatpak", search.style);
            if (IsFile(flatpak)) {
                add({flatpak, {"run", kScummvmFlatpakName}, true});
                break;
            }
        }
    return found;
}

std::optional<ScummvmProgram> FindScummvm(const ScummvmSearch& search) {
    std::vector<ScummvmProgram> all = FindAllScummvm(search);
    if (all.empty()) return std::nullopt;
    return std::move(all.front());
}

std::optional<std::string> ParseScummvmVersion(std::string_view output) {
    if (output.size() > kMaxDetectBytes) output = output.substr(0, kMaxDetectBytes);
    for (std::string_view line : LineViews(output)) {
        if (line.rfind("ScummVM ", 0) != 0) continue;
        line.remove_prefix(8);
        const std::size_t end = std::min(line.find(' '), line.size());
        const std::string version(line.substr(0, end));
        // A line such as "ScummVM is ready" fails the digit test, and the search goes on with the
        // next line.
        if (!version.empty() && version[0] >= '0' && version[0] <= '9') return version;
    }
    return std::nullopt;
}

// ---- running a ScummVM entry -------------------------------------------------------------------

bool EntryRunsInScummvm(const std::string& catalogFile, const std::string& entryName, const std::string& executablePath,
                        PathStyle style) {
    if (catalogFile.empty()) return false;
    const StoredOptions stored = ReadEntryOptions(catalogFile, entryName, executablePath, style);
    // Unreadable options throw instead of answering false, so the entry is not quietly taken for
    // one that runs without ScummVM.
    if (stored.state == OptionsState::Unreadable)
        throw RunConfigError(FormatText(Texts::Tr(Texts::CannotOpenFile), {OptionsFilePath(stored.folder), stored.errorText}));
    return stored.state == OptionsState::Present && stored.options.UsesScummvm();
}

std::string ScummvmSaveFolder(const std::string& catalogFile, const std::string& entryName,
                              const std::string& executablePath, PathStyle style) {
    // The parts are joined without a separator between them, so this relies on the entry folder
    // ending in one.
    return EntryFolderFor(catalogFile, entryName, executablePath, style) + kScummvmSavesFolderName +
           (style == PathStyle::Windows ? "\\" : "/");
}

bool RunScummvmEntry(const ScummvmLaunchInputs& inputs, const std::string& executablePath, DetachedStarter& starter,
                     MessageSink& messages, const std::function<void(const std::vector<std::string>&)>& beforeStart) {
    const StoredOptions stored = ReadEntryOptions(inputs.catalogFile, inputs.entryName, executablePath, inputs.style);
    if (stored.state == OptionsState::Unreadable)
        throw RunConfigError(FormatText(Texts::Tr(Texts::CannotOpenFile), {OptionsFilePath(stored.folder), stored.errorText}));
    if (!inputs.program) {
        messages.ShowMessage(MessageKind::Error, Texts::Tr(Texts::ScummvmMissing));
        return false;
    }
    // Only the game folder goes through the path map. Options and save folder are looked up by the
    // unmapped path, so they stay with the entry whatever the map says.
    const std::string hostPath = inputs.pathMap != nullptr && !inputs.pathMap->empty()
                                     ? inputs.pathMap->Apply(executablePath, inputs.style)
                                     : executablePath;
    ScummvmRun run;
    run.gameFolder = ExecutableFolder(hostPath, inputs.style);
    run.gameId = stored.options.GameId();
    run.saveFolder = ScummvmSaveFolder(inputs.catalogFile, inputs.entryName, executablePath, inputs.style);
    run.capturesFolder = CapturesFolderPath(stored.folder);
    run.fullScreen = inputs.fullScreen;
    run.language = stored.options.ScummvmLanguage();
    run.graphicsMode = stored.options.ScummvmGraphicsMode();
    run.subtitles = stored.options.ScummvmSubtitles();
    // Checked here although ScummvmRunArguments checks it too, because that function gives no
    // reason and the user should see one. After this test and the next, its refusal below can no
    // longer happen.
    if (!IsScummvmWord(run.gameId)) {
        messages.ShowMessage(MessageKind::Error, Texts::Tr(Texts::ScummvmGameIdMissing));
        return false;
    }
    if (run.gameFolder.empty() || !FolderExists(run.gameFolder)) {
        messages.ShowMessage(MessageKind::Error, FormatText(Texts::Tr(Texts::ScummvmGameFolderMissing), {run.gameFolder}));
        return false;
    }
    const std::optional<std::vector<std::string>> own = ScummvmRunArguments(run);
    if (!own) return false;
    // Screenshots land nowhere when the folders cannot be made; ScummVM says so itself.
    for (const std::string& folder : {run.capturesFolder, run.saveFolder})
        if (const std::optional<std::filesystem::path> made = TextPath(folder)) {
            // Folders are made only after every check has passed, so a refused run leaves none
            // behind. The error is dropped on purpose and the start goes on.
            std::error_code ec;
            std::filesystem::create_directories(*made, ec);
        }
    // The leading arguments must come first: for Flatpak they are "run" and the application's
    // name, and what follows them goes to ScummVM.
    std::vector<std::string> arguments = inputs.program->leadingArguments;
    arguments.insert(arguments.end(), own->begin(), own->end());
    // Called after the save folder has been made and before the game can write to it, so the
    // callback sees its state before the run. It is not called for a run refused above.
    if (beforeStart) beforeStart({run.saveFolder});
    return starter.StartDetached(inputs.program->path, arguments, run.gameFolder);
}
