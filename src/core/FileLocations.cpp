#include "core/FileLocations.h"

#include <filesystem>
#include <system_error>

#include "core/TextUtil.h"

namespace fs = std::filesystem;

namespace {

bool EndsWith(const std::string& text, char c) { return !text.empty() && text.back() == c; }

std::string WithSeparator(const std::string& folder, char sep) {
    return EndsWith(folder, sep) ? folder : folder + sep;
}

std::string WithoutSeparator(const std::string& folder, char sep) {
    return EndsWith(folder, sep) ? folder.substr(0, folder.size() - 1) : folder;
}

// Index just past the folder part of a path: after the last separator, or on Windows also
// after a drive colon ("C:Tool.exe"). 0 when the path has no folder part.
std::size_t FolderPartLength(const std::string& path, PathStyle style) {
    const std::size_t at = style == PathStyle::Windows ? path.find_last_of("\\:") : path.find_last_of('/');
    return at == std::string::npos ? 0 : at + 1;
}

// The executable's path with its extension replaced by ".ini"; a name without an extension
// (the usual case outside Windows) gets ".ini" added.
std::string SiblingIniFile(const std::string& executable, PathStyle style) {
    const std::size_t nameStart = FolderPartLength(executable, style);
    const std::size_t dot = executable.find_last_of('.');
    const bool hasExtension = dot != std::string::npos && dot >= nameStart &&
                              (style == PathStyle::Windows || dot > nameStart);  // ".profile" is a name
    return (hasExtension ? executable.substr(0, dot) : executable) + ".ini";
}

// The Velmora/Quorvane folder under the application-data folder, created on the way. An
// unknown application-data folder leaves the path starting at the root.
std::string AppDataSubfolder(const std::string& appData, char sep) {
    std::string folder = appData;
    if (!EndsWith(folder, sep)) folder += sep;
    folder += "Velmora";
    folder += sep;
    folder += "Quorvane";
    folder += sep;
    std::error_code ec;
    fs::create_directories(fs::path(folder), ec);
    return folder;
}

}  // namespace

FileLocations ResolveFileLocations(const FileLocationInputs& inputs) {
    const PathStyle style = inputs.style;
    const char sep = Separator(style);
    const std::string exeFolder = inputs.executablePath.substr(0, FolderPartLength(inputs.executablePath, style));

    FileLocations out;

    // Windows folders ignore letter case, so the current folder's spelling is kept when it is the
    // same folder. POSIX names are case-sensitive: there only the same text is the same folder.
    const std::string a = WithoutSeparator(inputs.currentFolder, sep);
    const std::string b = WithoutSeparator(exeFolder, sep);
    const bool same = style == PathStyle::Windows ? UpperAscii(a) == UpperAscii(b) : a == b;
    out.programFolder = same ? a : b;

    const std::string current = WithSeparator(inputs.currentFolder, sep);

    if (FileExists(current + "Quorvane.ini"))
        out.settingsFile = current + "Quorvane.ini";
    else if (const std::string sibling = SiblingIniFile(inputs.executablePath, style); FileExists(sibling))
        out.settingsFile = sibling;
    else
        out.settingsFile = AppDataSubfolder(inputs.appDataFolder, sep) + "Quorvane.ini";

    if (FileExists(current + "apps.txt"))
        out.catalogFile = current + "apps.txt";
    else if (FileExists(exeFolder + "apps.txt"))
        out.catalogFile = exeFolder + "apps.txt";
    else
        out.catalogFile = AppDataSubfolder(inputs.appDataFolder, sep) + "apps.txt";

    const std::size_t lastSep = out.catalogFile.find_last_of(sep);
    out.dataFolder = lastSep == std::string::npos ? std::string() : out.catalogFile.substr(0, lastSep + 1);
    return out;
}

bool FileExists(const std::string& path) {
    if (path.empty()) return false;
    std::error_code ec;
    return fs::is_regular_file(fs::path(path), ec);
}

bool FolderExists(const std::string& path) {
    if (path.empty()) return false;
    std::error_code ec;
    return fs::is_directory(fs::path(path), ec);
}

void ClearReadOnlyAttribute(const std::string& path) {
    if (!FileExists(path)) return;
    std::error_code ec;
    const fs::file_status st = fs::status(fs::path(path), ec);
    if (ec || (st.permissions() & fs::perms::owner_write) != fs::perms::none) return;
    fs::permissions(fs::path(path), fs::perms::owner_write, fs::perm_options::add, ec);
}
