// Boxer's gameboxes: folders named <Title>.boxer, each one game. C: is the C.harddisk folder
// inside (the gamebox itself without one); further drives are folders named
// "<Letter>[ <LABEL>].floppy|.harddisk|.cdrom", <Letter>.cdmedia folders holding tracks.cue, and
// disc images in the gamebox whose name's first letter is their drive's (.iso .cdr .cue .bin .ima
// .img .vfd). Game Info.plist (an XML property list) names the program below the gamebox
// (BXDefaultProgramPath, "/" separated); older gameboxes have a link "DOSBox Target" to it instead.
// DOSBox Preferences.conf holds the game's own DOSBox settings, Documentation/ its manuals.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/LibraryImport.h"

// True when the folder is a gamebox or holds one (any letter case of ".boxer").
bool HoldsBoxerLibrary(const std::string& root);
LibraryRead ReadBoxerLibrary(const std::string& root);
std::vector<std::string> BoxerNotBroughtOver();

// The game of one gamebox (an absolute folder below `paths`' root) with its Game Info.plist's
// bytes (`plistFile` names it in problems; empty bytes: the gamebox has none). A plist that is no
// XML, or whose root is no <plist>, is damaged: one DamagedFile problem with its line, and no
// game. A binary plist is not read: the program is then looked for as in a gamebox without one.
LibraryRead ReadBoxerGamebox(const std::string& gamebox, std::string_view plist, const std::string& plistFile,
                             const LibraryPaths& paths);
