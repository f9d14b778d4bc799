// Where the settings file, the catalog file and the data folder live.
#pragma once

#include <string>

#include "core/PathStyle.h"

struct FileLocationInputs {
    std::string currentFolder;   // the process's current folder
    std::string executablePath;  // full path of the program's executable file
    std::string appDataFolder;   // the per-user application-data folder; empty when unknown
    PathStyle style = NativePathStyle();
};

struct FileLocations {
    std::string programFolder;  // never ends with a separator (a drive root is "C:")
    std::string settingsFile;
    std::string catalogFile;
    std::string dataFolder;     // always ends with a separator
};

// Resolves the four locations in their order. Reaching the application-data rule creates the
// folder Velmora/Quorvane under it (failures ignored). Never fails: a path is always produced.
FileLocations ResolveFileLocations(const FileLocationInputs& inputs);

// True when a regular file (not a folder) exists at the path.
bool FileExists(const std::string& path);
// True when a folder exists at the path.
bool FolderExists(const std::string& path);

// Removes the read-only state of an existing file (on POSIX: adds owner write permission).
// Failures are ignored.
void ClearReadOnlyAttribute(const std::string& path);
