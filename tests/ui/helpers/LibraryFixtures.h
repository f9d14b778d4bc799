// Tiny libraries of other launchers, laid out as the facts about each kind's files say: an
// eXoDOS collection with its LaunchBox platform file, and D-Fend Reloaded's profile folder. Each
// game's program is a batch file that writes OUT.TXT (its name) and MEM.TXT (DOS's MEM) in its
// folder and ends DOSBox; each game's settings give it memsize=8.
#pragma once

#include <string>
#include <vector>

#include "core/LibraryImport.h"

struct LibraryFixture {
    std::string root;                   // the library's folder
    std::vector<std::string> names;     // the games, in the library's order
    std::vector<std::string> groups;    // their groups (empty: none)
    std::vector<std::string> programs;  // their programs as the reader gives them
    std::vector<std::string> folders;   // the folders their programs write to
};

// Three games below `root` (made): the first with a cover, a screenshot and play figures (3 plays,
// 5,400 seconds), the third with no genre.
LibraryFixture makeLibrary(LibraryKind kind, const std::string& root);
