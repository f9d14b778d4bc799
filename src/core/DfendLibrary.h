// D-Fend Reloaded's profiles (Confs/*.prof below its data folder): INI text, one profile a game,
// with the program and its parameters in [Extra] (paths relative to the data folder), the drives
// as numbered mounts (folder;type;letter;...), DOSBox's settings in sections like DOSBox's own
// (booleans as 0 and 1, some keys named otherwise) and the details in [ExtraInfo]. Values write
// a carriage return "[13]", a line feed "[10]" and "=" "[61]". Texts are kept as their bytes
// (Windows-1252 mostly, now and then UTF-8), as every text of the catalog is.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/LibraryImport.h"

// True when the folder holds a Confs folder with at least one .prof file (any letter case).
bool HoldsDfendLibrary(const std::string& root);
LibraryRead ReadDfendLibrary(const std::string& root);
std::vector<std::string> DfendNotBroughtOver();

// The game of one profile's bytes (`file` names it in problems, its name without .prof is the
// game's when the profile names none); paths below `paths`' root. A profile with a line that is
// neither a section, a key nor a comment, or with a NUL byte, is damaged: one DamagedFile problem
// with its line, and no game.
LibraryRead ParseDfendProfile(std::string_view bytes, const std::string& file, const LibraryPaths& paths);

// A value with [13], [10] and [61] turned back into CR, LF and "=".
std::string UnescapeDfendValue(std::string_view value);
