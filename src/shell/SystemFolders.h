// Folders and paths that come from the operating system.
#pragma once

#include <string>

// The special-folder number of the per-user application-data folder.
inline constexpr int CSIDL_APPDATA = 0x1A;

// The path of a special folder, created when missing; empty text on failure. Only
// CSIDL_APPDATA is known: the roaming application-data folder on Windows, $XDG_CONFIG_HOME
// (else ~/.config) on Linux, ~/Library/Application Support on macOS.
std::string SpecialFolderPath(int folder);

// The current folder and the full path of the running executable, as 8-bit text.
std::string CurrentFolderPath();
std::string ExecutableFilePath();

// Whether the folders above can be asked before the application object exists: on Linux and the
// like they come from the system itself, elsewhere Qt finds them through the application.
bool SystemFoldersKnownBeforeApplication();
