// Which DOSBox a folder holds: the classic DOSBox, DOSBox Staging or DOSBox-X, installed as a
// program of its own or as a Flatpak export wrapper. Each is run the way it expects.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class DosboxVariant { Classic, Staging, DosboxX };

struct DosboxProgram {
    std::string path;  // the program to start
    DosboxVariant variant = DosboxVariant::Classic;
    bool flatpak = false;
    std::string version;  // as the program reports it; empty when not known

    bool operator==(const DosboxProgram&) const = default;
};

// Asks a program for its version: what "<program> -version -noprimaryconf" printed on standard
// output and standard error together, or nothing when it could not be run or did not end in time.
class DosboxVersionQuery {
public:
    virtual ~DosboxVersionQuery() = default;
    virtual std::optional<std::string> VersionOutput(const std::string& program) = 0;
};

// The arguments of the version query. Staging would write its configuration file without the
// second switch; DOSBox-X answers on standard error with exit code 1.
std::vector<std::string> DosboxVersionArguments();

struct DosboxVersion {
    DosboxVariant variant = DosboxVariant::Classic;
    std::string version;
};
// Reads the variant and version from the answer of the version query; nothing when the answer
// is not one of the known forms.
std::optional<DosboxVersion> ParseDosboxVersion(std::string_view output);

// The program names looked for in a DOSBox folder, in this order. classicName is the platform's
// name of the classic program ("dosbox" or "dosbox.exe"); with ".exe" names no Flatpak wrappers
// are looked for.
struct DosboxProgramName {
    std::string name;
    DosboxVariant variant;  // for "dosbox" only a guess until the version query tells
    bool flatpak;
};
std::vector<DosboxProgramName> DosboxProgramNames(const std::string& classicName);

// The first DOSBox program in the folder (which ends with a separator). A "dosbox" is told apart
// as the classic DOSBox or Staging by the version query; no query, or an unknown answer, means the
// classic DOSBox.
std::optional<DosboxProgram> FindDosboxProgram(const std::string& folder, const std::string& classicName,
                                               DosboxVersionQuery* query);

// The program's name for the user: "DOSBox Staging 0.83.0", "DOSBox-X 2026.08.02 (Flatpak)".
std::string DosboxDescription(const DosboxProgram& program);

// What the Settings dialog says a folder holds: "DOSBox Staging 0.83.0 found" and the like, or
// "No DOSBox in this folder".
std::string DosboxFoundText(const std::optional<DosboxProgram>& program);

// The folders where DOSBox is commonly installed, without repeats (a folder reached through a
// link counts once), existing folders only.
struct DosboxSearchPlaces {
    std::string pathVariable;                  // the PATH environment variable
    std::string homeFolder;                    // empty when not known
    std::vector<std::string> programFolders;   // Windows: the Program Files folders; their DOSBox* subfolders count
    bool windows = false;
};
std::vector<std::string> DosboxSearchFolders(const DosboxSearchPlaces& places);

// The DOSBox installations in those folders, one per folder: the program that folder would run.
std::vector<DosboxProgram> FindDosboxInstallations(const std::vector<std::string>& folders,
                                                   const std::string& classicName, DosboxVersionQuery* query);

// True when path lies inside folder (both taken as absolute, links resolved where they exist).
bool IsInsideFolder(const std::string& path, const std::string& folder);
