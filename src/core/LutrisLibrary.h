// Lutris's library: one YAML game file a game (games/<slug>-<number>.yml, in Lutris's
// configuration or data folder) whose `game` section names what DOSBox runs (main_file: a program
// or a DOSBox configuration; config_file, args, working_dir), and its database pga.db (SQLite)
// whose `games` table names each game, its runner, its folder, its play time (in hours) and the
// game file it has (configpath), with the favourites and other categories in its category
// tables. Lutris writes absolute paths: only those below the chosen folder are read and given to
// games, so the usual folder to choose is the home folder that holds Lutris's folders and the
// games. Yaml-cpp reads the game files: Lutris writes them through a full YAML writer (quoted and
// folded scalars, flow mappings), which no fixed subset covers. SQLite reads the database from
// its bytes in memory, read-only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/LibraryImport.h"

// True when the folder holds a Lutris game file or database where Lutris keeps them: below it in
// .config/lutris, .local/share/lutris or Flatpak's .var/app/net.lutris.Lutris, or in the folder
// itself (games/*.yml, pga.db).
bool HoldsLutrisLibrary(const std::string& root);
LibraryRead ReadLutrisLibrary(const std::string& root);
std::vector<std::string> LutrisNotBroughtOver();

// One row of the database's games table, with the game's categories.
struct LutrisRecord {
    std::int64_t id = 0;
    std::string name, slug, runner, directory, configPath;
    bool installed = true;
    double playHours = 0;
    int year = 0;
    bool favourite = false;
    std::vector<std::string> categories;  // besides the favourites and hidden ones, by name
};

// The games table of a database's bytes; a DamagedFile problem (naming `file` and the table)
// when the bytes are no SQLite database or hold no games table.
std::optional<LibraryProblem> ParseLutrisDatabase(std::string_view bytes, const std::string& file,
                                                  std::vector<LutrisRecord>& records);

// The game of one game file's bytes (`file` names it in problems) with the database's record of
// it (a default record when the database has none: the name then comes from the file's name);
// paths below `paths`' root. A file that is no YAML, or whose top is no mapping with a `game`
// mapping, gives one DamagedFile problem (its line) and no game.
LibraryRead ParseLutrisGame(std::string_view bytes, const std::string& file, const LutrisRecord& record,
                            const LibraryPaths& paths);
