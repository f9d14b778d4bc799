// Tiny libraries of other launchers, laid out as the facts about each kind's files say: an
// eXoDOS collection with its LaunchBox platform file, D-Fend Reloaded's profile folder, DBGL's
// export (an unpacked GamePack: profiles.xml, dosroot, captures), a home folder with Lutris's game
// files, database and cover art, and a folder of Boxer gameboxes. Each game's program is a batch
// file that writes OUT.TXT (its name) and MEM.TXT (DOS's MEM) in its folder and ends DOSBox; each
// game's settings give it memsize=8.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/GameInfo.h"
#include "core/LibraryImport.h"

struct LibraryFixture {
    std::string root;                   // the library's folder
    std::vector<std::string> names;     // the games, in the library's order
    std::vector<std::string> groups;    // their groups (empty: none)
    std::vector<std::string> programs;  // their programs as the reader gives them
    std::vector<std::string> folders;   // the folders their programs write to
    // What the first game brings besides its program and settings, as far as the kind's library
    // keeps it (empty or zero: the library has none of it).
    GameInfo info;                      // genre, developer, year, favourite
    std::uint32_t plays = 0;
    std::uint64_t playSeconds = 0;
    std::string cover;                  // the cover's bytes
    std::string screenshot;             // a screenshot's file name (its bytes "PNG shot")
    std::string manual;                 // the manual's path
};

// Three games below `root` (made): the first with play figures where the kind keeps them and a
// cover, a screenshot or a manual where it has a place for them, the third with no group.
LibraryFixture makeLibrary(LibraryKind kind, const std::string& root);
