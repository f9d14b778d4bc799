// DBGL's export of its profiles: an XML file profiles.xml (a GamePack unpacked, or a list
// exported as XML) with a <document> root, an <export> header and one <profile> a game. A
// profile holds its DOSBox configuration (the whole file, or only what differs from DOSBox's
// defaults) whose [autoexec] DBGL writes from the game's mounts, program and parameters, and the
// game's details (title, developer, publisher, genre, year, favourite, notes), either as its own
// elements or one level further down. The mounts' relative paths are DBGL's games folder's
// (dosroot beside the export, else the export's folder); screenshots are in the profile's
// captures folder.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/LibraryImport.h"

// True when the folder holds profiles.xml (any letter case) or a GamePack (*.dbgl.zip).
bool HoldsDbglLibrary(const std::string& root);
LibraryRead ReadDbglLibrary(const std::string& root);
std::vector<std::string> DbglNotBroughtOver();

// The games of an export's bytes (`file` names it in problems); paths below `paths`' root. A file
// that is no XML, or whose root is no <document>, gives one DamagedFile problem (its line) and no
// game.
LibraryRead ParseDbglExport(std::string_view bytes, const std::string& file, const LibraryPaths& paths);
