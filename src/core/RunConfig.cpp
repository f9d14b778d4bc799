#include "core/RunConfig.h"

#include <filesystem>
#include <system_error>

#include "core/FileIO.h"
#include "core/IniFile.h"
#include "core/Texts.h"
#include "core/TextUtil.h"

namespace {

bool IsSeparator(char c, PathStyle style) {
    return style == PathStyle::Windows ? (c == '\\' || c == ':') : c == '/';
}

std::size_t LastSeparator(const std::string& path, PathStyle style) {
    for (std::size_t i = path.size(); i > 0; --i)
        if (IsSeparator(path[i - 1], style)) return i - 1;
    return std::string::npos;
}

bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && UpperAscii(a) == UpperAscii(b);
}

bool IsBatchFile(const std::string& fileName) {
    constexpr std::string_view ext = ".bat";
    return fileName.size() >= ext.size() &&
           EqualsIgnoringAsciiCase(std::string_view(fileName).substr(fileName.size() - ext.size()), ext);
}

void WriteKey(std::vector<std::string>& lines, const std::string& destination, const std::string& section,
              const std::string& key, const std::string& value) {
    if (!SetIniKey(lines, section, key, value)) throw RunConfigError(FormatText(Texts::Tr(Texts::UnableToWriteTo), {destination}));
}

// DOSBox reads the header in any letter case; only the exact spelling decides where the block goes.
bool HasAutoexecHeaderInAnyCase(const std::vector<std::string>& lines) {
    for (const std::string& line : lines)
        if (EqualsIgnoringAsciiCase(Trim(line), "[autoexec]")) return true;
    return false;
}

// The folder without its final separators, except where the separator is the root ("/", "D:\").
std::string FolderWithoutFinalSeparator(std::string folder, PathStyle style) {
    const auto isFolderSeparator = [style](char c) { return c == '/' || (style == PathStyle::Windows && c == '\\'); };
    while (folder.size() > 1 && isFolderSeparator(folder.back()) &&
           !(style == PathStyle::Windows && folder[folder.size() - 2] == ':'))
        folder.pop_back();
    return folder;
}

// Removes every line of the key in every section of that name (names in any letter case).
void RemoveKey(std::vector<std::string>& lines, const std::string& section, const std::string& key) {
    bool inSection = false;
    for (std::size_t i = 0; i < lines.size();) {
        const std::string t = Trim(lines[i]);
        if (!t.empty() && t[0] == '[') {
            const std::size_t close = t.find(']');
            inSection = EqualsIgnoringAsciiCase(
                Trim(std::string_view(t).substr(1, close == std::string::npos ? std::string::npos : close - 1)), section);
        } else if (const std::size_t eq = t.find('='); inSection && eq != std::string::npos &&
                                                        EqualsIgnoringAsciiCase(Trim(t.substr(0, eq)), key)) {
            lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        ++i;
    }
}

std::string Quoted(const std::string& path) { return "\"" + SingleLine(path) + "\""; }

std::string QuotedList(const std::vector<std::string>& paths) {
    std::string text;
    for (const std::string& path : paths) text += ' ' + Quoted(path);
    return text;
}

}  // namespace

EntryDriveLetters DriveLettersBeside(char programDrive) {
    const char drive = static_cast<char>(UpperAscii(std::string(1, programDrive))[0]);
    EntryDriveLetters letters;
    if (letters.floppy == drive) letters.floppy = 'B';
    if (letters.cd == drive) letters.cd = 'E';
    return letters;
}

std::vector<std::string> SplitLines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            lines.emplace_back(text.substr(start, i - start));
            i += (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ? 2 : 1;
            start = i;
        } else {
            ++i;
        }
    }
    if (start < text.size()) lines.emplace_back(text.substr(start));
    return lines;
}

bool ReadLinesFromFile(const std::string& path, std::vector<std::string>& lines, std::string& errorText) {
    std::string content;
    std::error_code ec;
    bool opened = false;
    if (!ReadFileBytes(path, content, ec, opened)) {  // a folder opens but cannot be read
        errorText = ec.message();
        return false;
    }
    lines = SplitLines(content);
    return true;
}

std::string ExecutableFileName(const std::string& executablePath, PathStyle style) {
    const std::size_t sep = LastSeparator(executablePath, style);
    return sep == std::string::npos ? executablePath : executablePath.substr(sep + 1);
}

std::string ExecutableFolder(const std::string& executablePath, PathStyle style) {
    const std::size_t sep = LastSeparator(executablePath, style);
    if (sep == std::string::npos) return {};
    std::string folder = executablePath.substr(0, sep + 1);
    const char last = folder[sep];
    const bool isFolderSeparator = style == PathStyle::Windows ? last == '\\' : last == '/';
    // A root ("D:\", "\", "/") keeps its separator.
    if (isFolderSeparator && sep > 0 && !IsSeparator(folder[sep - 1], style)) folder.pop_back();
    return folder;
}

std::string StartCommand(const std::string& executablePath, const std::string& parameters, bool autoClose,
                         PathStyle style) {
    const std::string fileName = ExecutableFileName(executablePath, style);
    std::string command = autoClose && IsBatchFile(fileName) ? "CALL " + fileName : fileName;
    const std::string trimmed = Trim(parameters);
    if (!trimmed.empty()) command += ' ' + trimmed;
    return command;
}

std::optional<std::string> FolderBelow(const std::string& executablePath, const std::string& programFolder,
                                       PathStyle style) {
    const bool windows = style == PathStyle::Windows;
    // Windows names folders in either letter case and with either slash.
    const auto comparable = [windows](std::string path) {
        if (!windows) return path;
        for (char& c : path)
            if (c == '/') c = '\\';
        return UpperAscii(path);
    };
    const std::string folder = ExecutableFolder(executablePath, style);
    const std::string top = FolderWithoutFinalSeparator(programFolder, style);
    const std::string a = comparable(folder);
    std::string b = comparable(top);
    if (a == b) return std::string();
    const char separator = Separator(style);
    if (b.empty() || b.back() != separator) b += separator;
    if (a.size() <= b.size() || a.compare(0, b.size(), b) != 0) return std::nullopt;
    std::string below = "\\" + folder.substr(b.size());
    for (char& c : below)
        if (c == '/') c = '\\';
    return below;
}

namespace {

// True when the line starts the program of that file ("GAME.BAT ...", "@game", "CALL GAME.BAT").
bool StartsProgram(const std::string& line, const std::string& fileName) {
    std::string word = Trim(line);
    while (!word.empty() && word.front() == '@') word.erase(0, 1);
    word = word.substr(0, word.find_first_of(" \t"));
    const std::string upperName = UpperAscii(fileName);
    const std::string upperWord = UpperAscii(word);
    const std::size_t dot = upperName.rfind('.');
    return !upperWord.empty() && (upperWord == upperName || (dot != std::string::npos && upperWord == upperName.substr(0, dot)));
}

// The start lines as they stand; the program's first line gets CALL (a batch file that DOSBox
// closes after) and the entry's parameters.
std::vector<std::string> ReplacingBlock(const std::string& executablePath, const std::string& parameters,
                                        const RunConfigOptions& options) {
    std::vector<std::string> block{"", "# Begin Quorvane code"};
    const std::string fileName = ExecutableFileName(executablePath, options.style);
    bool programSeen = false;
    for (const std::string& entryLine : options.entry->autoexecLines) {
        std::string line = SingleLine(entryLine);
        if (!programSeen && StartsProgram(line, fileName)) {
            programSeen = true;
            std::string command = Trim(line);
            while (!command.empty() && command.front() == '@') command.erase(0, 1);
            if (options.autoClose && IsBatchFile(fileName)) command = "CALL " + command;
            if (const std::string trimmed = Trim(parameters); !trimmed.empty()) command += ' ' + trimmed;
            line = command;
        }
        block.push_back(line);
    }
    if (options.autoClose) block.emplace_back("exit");
    block.emplace_back("# End Quorvane code");
    return block;
}

}  // namespace

std::vector<std::string> MakeConfigBlock(const std::string& executablePath, const std::string& parameters,
                                         const RunConfigOptions& options) {
    if (options.entry && options.entry->replaceStartLines) return ReplacingBlock(executablePath, parameters, options);
    const std::string letter(1, options.driveLetter);
    std::string mounted = ExecutableFolder(executablePath, options.style);
    std::optional<std::string> below;
    if (options.entry && !options.entry->programFolder.empty()) {
        below = FolderBelow(executablePath, options.entry->programFolder, options.style);
        // A program outside the folder is run from its own folder, as without one.
        if (below) mounted = FolderWithoutFinalSeparator(options.entry->programFolder, options.style);
    }
    std::vector<std::string> block{
        "",
        "# Begin Quorvane code",
        "mount " + letter + " " + Quoted(mounted),
    };
    if (options.entry) {
        const EntryRunSetup& entry = *options.entry;
        const EntryDriveLetters drives = DriveLettersBeside(options.driveLetter);
        if (entry.cdIsFolder && !entry.cdImages.empty())
            block.push_back(std::string("mount ") + drives.cd + " " + Quoted(entry.cdImages.front()) + " -t cdrom");
        else if (!entry.cdImages.empty())
            block.push_back(std::string("imgmount ") + drives.cd + QuotedList(entry.cdImages) + " -t iso");
        if (!entry.floppyImages.empty()) {
            std::vector<std::string> floppies = entry.floppyImages;
            if (entry.oneFloppyImage) floppies.resize(1);
            block.push_back(std::string("imgmount ") + drives.floppy + QuotedList(floppies) + " -t floppy");
        }
    }
    block.push_back(letter + ":");
    if (below && !below->empty()) block.push_back("cd " + *below);
    if (options.entry)
        for (const std::string& line : options.entry->autoexecLines) block.push_back(SingleLine(line));
    block.push_back(StartCommand(executablePath, parameters, options.autoClose, options.style));
    if (options.autoClose) block.emplace_back("exit");
    block.emplace_back("# End Quorvane code");
    return block;
}

std::size_t ConfigBlockIndex(const std::vector<std::string>& lines) {
    std::size_t autoexec = 0;
    while (autoexec < lines.size() && Trim(lines[autoexec]) != "[autoexec]") ++autoexec;
    if (autoexec == lines.size()) return lines.size();

    std::size_t header = autoexec + 1;
    while (header < lines.size() && Trim(lines[header]).rfind('[', 0) != 0) ++header;
    if (header == lines.size()) return lines.size();

    // In front of the line before the next header (usually the blank line between sections),
    // but never in front of the autoexec header itself.
    return header - 1 == autoexec ? header : header - 1;
}

void BuildRunConfig(const std::string& source, const std::string& destination, const std::string& executablePath,
                    const std::string& parameters, const RunConfigOptions& options) {
    std::vector<std::string> lines;
    std::string errorText;
    if (!ReadLinesFromFile(source, lines, errorText))
        throw RunConfigError(FormatText(Texts::Tr(Texts::CannotOpenFile), {source, errorText}));

    // A line break in the path or the parameters would add DOS commands of its own to the block.
    const std::vector<std::string> block = MakeConfigBlock(SingleLine(executablePath), SingleLine(parameters), options);
    const std::size_t at = ConfigBlockIndex(lines);
    const bool addHeader = options.addMissingAutoexecHeader && !HasAutoexecHeaderInAnyCase(lines);
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at), block.begin(), block.end());
    // Without a header DOSBox would take the block for part of the section before it and never run it.
    if (addHeader) lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at), "[autoexec]");

    // The keys are set in memory and the file is written once.
    WriteKey(lines, destination, "sdl", "fullscreen", options.fullScreen ? "true" : "false");
    if (options.keepFullscreenAspect) {
        if (options.writeFullResolution)
            WriteKey(lines, destination, "sdl", "fullresolution",
                     std::to_string(options.screenWidth) + "x" + std::to_string(options.screenHeight));
        if (options.writeOutputOverlay) WriteKey(lines, destination, "sdl", "output", "overlay");
        WriteKey(lines, destination, "render", "aspect", "true");
    }
    // The entry's own keys count over the base configuration's and the display keys.
    if (options.entry) {
        for (const ConfigSetting& removed : options.entry->removedKeys) RemoveKey(lines, removed.section, removed.key);
        for (const ConfigSetting& setting : options.entry->settings)
            WriteKey(lines, destination, setting.section, setting.key, setting.value);
    }

    std::string content;
    for (const std::string& line : lines) {
        content += line;
        content += "\r\n";
    }
    // The copy goes in place whole or not at all; a read-only destination is refused.
    std::error_code writeError;
    if (!ReplaceFileContent(destination, content, writeError))
        throw RunConfigError(FormatText(Texts::Tr(Texts::CannotCreateFile), {destination, writeError.message()}));
    // A device or pipe takes the bytes but holds no file that DOSBox could read the keys from.
    std::error_code statusError;
    if (!std::filesystem::is_regular_file(destination, statusError))
        throw RunConfigError(FormatText(Texts::Tr(Texts::UnableToWriteTo), {destination}));
}
