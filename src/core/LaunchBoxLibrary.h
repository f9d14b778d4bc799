// LaunchBox's platform file (Data/Platforms/MS-DOS.xml below the program's folder) with the eXoDOS
// collection's layout: each game's launcher batch file in eXo/eXoDOS/!dos/<short>/, the
// dosbox.conf beside it whose [autoexec] mounts the game (paths relative to the eXo folder), the
// manuals and the box-art and screenshot folders (Images/MS-DOS/<type>/, files found by the
// game's title). A library of the program's own DOSBox games (an .exe as the application path,
// a DOSBox configuration path) reads the same way.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/LibraryImport.h"

// True when the folder holds Data/Platforms/MS-DOS.xml (any letter case).
bool HoldsLaunchBoxLibrary(const std::string& root);
LibraryRead ReadLaunchBoxLibrary(const std::string& root);
std::vector<std::string> LaunchBoxNotBroughtOver();

// The games of a platform file's bytes (`file` names it in problems); paths below `paths`' root.
// A file that is no XML, or whose root is no <LaunchBox>, gives one DamagedFile problem (its line)
// and no game.
LibraryRead ParseLaunchBoxPlatform(std::string_view bytes, const std::string& file, const LibraryPaths& paths);

// A title as LaunchBox names its image files: each of < > : " / \ | ? * ' becomes "_", and a run
// of them one "_".
std::string LaunchBoxImageName(std::string_view title);
