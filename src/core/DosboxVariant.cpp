/*
 * Finds DOSBox programs on disk and tells which variant and version each one is.
 * DosboxSearchFolders turns the search path and the usual install places into a list of distinct
 * existing folders, and FindDosboxInstallations takes at most one program from each. A program is
 * recognised by its file name first; its version output, when a query is given, then adds the
 * version and can reclassify a plain "dosbox". Paths are compared in canonical form, so links to
 * the same folder count as one.
 */
#include "core/DosboxVariant.h"

#include <filesystem>
#include <optional>
#include <set>
#include <system_error>

#include "core/FileIO.h"
#include "core/FileLocations.h"
#include "core/Texts.h"
#include "core/TextUtil.h"

namespace fs = std::filesystem;

namespace {

// Ignores case. Besides the name itself, this decides between the Windows and the other
// conventions for program names and separators.
bool EndsWithExe(const std::string& name) {
    return name.size() >= 4 && UpperAscii(std::string_view(name).substr(name.size() - 4)) == ".EXE";
}

// The version word that follows "version " in the first line holding it.
std::string VersionAfter(std::string_view line, std::size_t at) {
    std::size_t end = at;
    while (end < line.size() && line[end] != ',' && static_cast<unsigned char>(line[end]) > 32) ++end;
    return std::string(line.substr(at, end - at));
}

std::string FolderWithSeparator(const std::string& folder, char separator) {
    if (!folder.empty() && folder.back() == separator) return folder;
    return folder + separator;
}

// Resolves links and relative parts as far as the path exists. On an error it falls back to
// tidying the text alone, and to the unchanged path when even that cannot be expressed, so callers
// always get something to compare.
std::string Canonical(const std::string& path) {
    const std::optional<fs::path> given = TextPath(path);
    if (!given) return path;
    std::error_code ec;
    const fs::path resolved = fs::weakly_canonical(fs::absolute(*given, ec), ec);
    std::optional<std::string> text = ec ? std::nullopt : PathText(resolved);  // a link may lead anywhere
    return text ? std::move(*text) : PathText(given->lexically_normal()).value_or(path);
}

}  // namespace

std::vector<std::string> DosboxVersionArguments() { return {"-version", "-noprimaryconf"}; }

// Goes through the output line by line and takes the first line that begins with a known form, so
// messages printed before it do no harm. The match is case-sensitive and anchored at the line's
// start.
std::optional<DosboxVersion> ParseDosboxVersion(std::string_view output) {
    static const struct {
        std::string_view prefix;  // what the line starts with, up to the version word
        DosboxVariant variant;
    } forms[] = {
        {"dosbox-staging, version ", DosboxVariant::Staging},
        {"DOSBox-X version ", DosboxVariant::DosboxX},
        {"DOSBox version ", DosboxVariant::Classic},
    };
    std::size_t start = 0;
    while (start < output.size()) {
        // Either character ends a line, so "\r\n" yields an extra empty line, which matches no
        // form.
        std::size_t end = output.find_first_of("\r\n", start);
        if (end == std::string_view::npos) end = output.size();
        const std::string line = Trim(output.substr(start, end - start));
        for (const auto& form : forms) {
            if (line.rfind(form.prefix, 0) != 0) continue;
            const std::string version = VersionAfter(line, form.prefix.size());
            if (!version.empty()) return DosboxVersion{form.variant, version};
        }
        start = end + 1;
    }
    return std::nullopt;
}

// The order is the order of preference within a folder. The Flatpak names are offered only when
// the classic name does not end in ".exe".
std::vector<DosboxProgramName> DosboxProgramNames(const std::string& classicName) {
    if (EndsWithExe(classicName))
        return {{classicName, DosboxVariant::Classic, false}, {"dosbox-x.exe", DosboxVariant::DosboxX, false}};
    return {
        {classicName, DosboxVariant::Classic, false},
        {"dosbox-x", DosboxVariant::DosboxX, false},
        {"io.github.dosbox-staging", DosboxVariant::Staging, true},
        {"com.dosbox_x.DOSBox-X", DosboxVariant::DosboxX, true},
    };
}

// The folder must already end with a separator, since the name is simply appended. The first
// candidate that exists is the result, even when the query is absent, fails or gives an unknown
// answer; the variant then comes from the name and the version stays empty.
std::optional<DosboxProgram> FindDosboxProgram(const std::string& folder, const std::string& classicName,
                                               DosboxVersionQuery* query) {
    for (const DosboxProgramName& candidate : DosboxProgramNames(classicName)) {
        const std::string path = folder + candidate.name;
        if (!FileExists(path)) continue;
        DosboxProgram program{path, candidate.variant, candidate.flatpak, {}};
        const std::optional<std::string> output = query != nullptr ? query->VersionOutput(path) : std::nullopt;
        const std::optional<DosboxVersion> answer = output ? ParseDosboxVersion(*output) : std::nullopt;
        const bool toldApart = candidate.variant == DosboxVariant::Classic;
        // Only a "dosbox" is told apart by its answer; the other names say what they are.
        if (answer && (toldApart || answer->variant == candidate.variant)) {
            // A "dosbox" answering "dosbox-staging, version 0.82.0" becomes Staging 0.82.0. A
            // "dosbox-x" answering as the classic DOSBox does not get here and keeps its own
            // variant without a version.
            program.variant = answer->variant;
            program.version = answer->version;
        }
        return program;
    }
    return std::nullopt;
}

std::string DosboxDescription(const DosboxProgram& program) {
    std::string text = program.variant == DosboxVariant::Staging   ? Texts::DosboxStagingName
                       : program.variant == DosboxVariant::DosboxX ? Texts::DosboxXName
                                                                    : Texts::DosboxClassicName;
    if (!program.version.empty()) text += ' ' + program.version;
    if (program.flatpak) text += std::string(" ") + Texts::Tr(Texts::FlatpakMark);
    return text;
}

std::string DosboxFoundText(const std::optional<DosboxProgram>& program) {
    if (!program) return Texts::Tr(Texts::NoDosboxInFolder);
    return FormatText(Texts::Tr(Texts::DosboxFound), {DosboxDescription(*program)});
}

// The order of the result is the search order: the path variable, then the fixed folders, then
// matching subfolders of the program folders.
std::vector<std::string> DosboxSearchFolders(const DosboxSearchPlaces& places) {
    const char listSeparator = places.windows ? ';' : ':';
    const char separator = places.windows ? '\\' : '/';
    std::vector<std::string> candidates;
    std::size_t start = 0;
    // The comparison includes the end so that the last entry is handled too; start then becomes
    // size + 1 and ends the loop. An empty variable makes one pass and adds nothing.
    while (start <= places.pathVariable.size()) {
        std::size_t end = places.pathVariable.find(listSeparator, start);
        if (end == std::string::npos) end = places.pathVariable.size();
        std::string entry = places.pathVariable.substr(start, end - start);
        // Windows allows quoted entries in the path variable. The length test keeps a lone quote
        // from being taken as both the opening and the closing one.
        if (places.windows && entry.size() >= 2 && entry.front() == '"' && entry.back() == '"')
            entry = entry.substr(1, entry.size() - 2);
        if (!entry.empty()) candidates.push_back(entry);  // an empty entry would mean the current folder
        start = end + 1;
    }
    if (!places.windows) {
        candidates.insert(candidates.end(), {"/usr/games", "/usr/local/bin", "/var/lib/flatpak/exports/bin"});
        if (!places.homeFolder.empty()) {
            const std::string home = FolderWithSeparator(places.homeFolder, separator);
            candidates.push_back(home + ".local/bin");
            candidates.push_back(home + ".local/share/flatpak/exports/bin");
        }
    }
    // An entry that cannot be read (a link that leads nowhere or in a circle, a name the code page
    // lacks) is passed over, and the listing goes on with the next.
    for (const std::string& programFolder : places.programFolders) {
        const std::optional<fs::path> folder = TextPath(programFolder);
        if (!folder) continue;
        std::error_code ec;
        // Only the direct children are listed. A folder that cannot be opened gives an end
        // iterator, so the loop body is skipped.
        for (fs::directory_iterator it(*folder, fs::directory_options::skip_permission_denied, ec), end;
             !ec && it != end; it.increment(ec)) {
            const std::optional<std::string> name = PathText(it->path().filename());
            // Compared in capitals, so "DOSBox-0.74-3" and "dosbox-x" both match; the version in
            // the folder name does not matter.
            if (!name || UpperAscii(*name).rfind("DOSBOX", 0) != 0) continue;
            std::error_code entryError;
            if (!it->is_directory(entryError) || entryError) continue;
            if (std::optional<std::string> path = PathText(it->path())) candidates.push_back(std::move(*path));
        }
    }

    std::vector<std::string> folders;
    std::set<std::string> seen;
    for (const std::string& candidate : candidates) {
        std::error_code ec;
        const std::optional<fs::path> path = TextPath(candidate);
        if (!path || !fs::is_directory(*path, ec)) continue;
        // The canonical path serves only as the key; the folder is returned as it was first
        // written. Where "/bin" is a link to "/usr/bin", a path of "/usr/bin:/bin" gives
        // "/usr/bin" alone.
        if (seen.insert(Canonical(candidate)).second) folders.push_back(candidate);
    }
    return folders;
}

std::vector<DosboxProgram> FindDosboxInstallations(const std::vector<std::string>& folders,
                                                   const std::string& classicName, DosboxVersionQuery* query) {
    // The separator follows the program name, not the platform this code runs on, so it has to
    // agree with the style of the folders passed in.
    const char separator = EndsWithExe(classicName) ? '\\' : '/';
    std::vector<DosboxProgram> found;
    for (const std::string& folder : folders)
        if (auto program = FindDosboxProgram(FolderWithSeparator(folder, separator), classicName, query))
            found.push_back(std::move(*program));
    return found;
}

// Compares whole path components after resolving links: "/a/b" is inside "/a", but "/ab" is not,
// as its relative path is "../ab". The folder itself gives "." and counts as inside; paths with
// different roots have no relative path and do not.
bool IsInsideFolder(const std::string& path, const std::string& folder) {
    const fs::path relative = fs::path(Canonical(path)).lexically_relative(fs::path(Canonical(folder)));
    return !relative.empty() && *relative.begin() != "..";
}
