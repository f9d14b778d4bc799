#include "core/RunConfig.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>

#include "core/IniFile.h"
#include "core/ResStrs.h"
#include "core/TextUtil.h"

namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

std::string SystemErrorText(int code) { return std::generic_category().message(code); }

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

void WriteKey(IniFile& ini, const char* section, const char* key, const std::string& value) {
    if (!ini.WriteString(section, key, value))
        throw RunConfigError(FormatText(ResStrs::UnableToWriteTo, {ini.Path()}));
}

}  // namespace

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
    errno = 0;
    FilePtr file(std::fopen(path.c_str(), "rb"));
    if (!file) {
        errorText = SystemErrorText(errno ? errno : ENOENT);
        return false;
    }
    std::string content;
    char buffer[65536];
    for (;;) {
        errno = 0;
        const std::size_t got = std::fread(buffer, 1, sizeof buffer, file.get());
        content.append(buffer, got);
        if (got < sizeof buffer) break;
    }
    if (std::ferror(file.get())) {  // e.g. a folder, which opens but cannot be read
        errorText = SystemErrorText(errno ? errno : EIO);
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

std::vector<std::string> MakeConfigBlock(const std::string& executablePath, const std::string& parameters,
                                         const RunConfigOptions& options) {
    const std::string letter(1, options.DriveLetter);
    std::vector<std::string> block{
        "",
        "# Begin Quorvane code",
        "mount " + letter + " \"" + ExecutableFolder(executablePath, options.Style) + "\"",
        letter + ":",
        StartCommand(executablePath, parameters, options.AutoClose, options.Style),
    };
    if (options.AutoClose) block.emplace_back("exit");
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
        throw RunConfigError(FormatText(ResStrs::CannotOpenFile, {source, errorText}));

    const std::vector<std::string> block = MakeConfigBlock(executablePath, parameters, options);
    const std::size_t at = ConfigBlockIndex(lines);
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at), block.begin(), block.end());

    std::string content;
    for (const std::string& line : lines) {
        content += line;
        content += "\r\n";
    }
    {
        // A read-only destination is refused even where the user could override it (root on
        // POSIX), as a read-only file is everywhere else.
        std::error_code ec;
        const auto status = std::filesystem::status(destination, ec);
        if (std::filesystem::is_regular_file(status) &&
            (status.permissions() & std::filesystem::perms::owner_write) == std::filesystem::perms::none)
            throw RunConfigError(FormatText(ResStrs::CannotCreateFile, {destination, SystemErrorText(EACCES)}));
        errno = 0;
        FilePtr file(std::fopen(destination.c_str(), "wb"));
        if (!file)
            throw RunConfigError(
                FormatText(ResStrs::CannotCreateFile, {destination, SystemErrorText(errno ? errno : EACCES)}));
        errno = 0;
        bool written = std::fwrite(content.data(), 1, content.size(), file.get()) == content.size() &&
                       std::fflush(file.get()) == 0;
        int writeError = written ? 0 : errno;
        if (std::fclose(file.release()) != 0 && written) {
            written = false;
            writeError = errno;
        }
        if (!written)  // e.g. the disk is full: a cut-off copy must not pass for a run configuration
            throw RunConfigError(
                FormatText(ResStrs::CannotCreateFile, {destination, SystemErrorText(writeError ? writeError : EIO)}));
    }

    IniFile ini(destination);
    WriteKey(ini, "sdl", "fullscreen", options.FullScreen ? "true" : "false");
    if (options.KeepFullscreenAspect) {
        WriteKey(ini, "sdl", "fullresolution",
                 std::to_string(options.ScreenWidth) + "x" + std::to_string(options.ScreenHeight));
        WriteKey(ini, "sdl", "output", "overlay");
        WriteKey(ini, "render", "aspect", "true");
    }
}
