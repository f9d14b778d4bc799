// Where Help > Contents finds the user's guide.
#pragma once

#include <string>

#include "core/PathStyle.h"

// "readme.txt" beside the executable when that file exists (the build folder, a portable
// folder, Windows); else the installed copy in <prefix>/share/doc/quorvane/ next to the
// executable's <prefix>/bin when that one exists; else the path beside the executable, so that
// the viewer says what is missing.
std::string ReadMePath(const std::string& programFolder, PathStyle style);
