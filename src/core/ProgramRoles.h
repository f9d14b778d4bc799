// What DOS games ship beside their program, and what each such file is: one table of names that
// the scan for programs never offers as the game (DOS extenders, set-up programs, order forms,
// read-me viewers, uninstallers); and the reader of a game's batch files, which tells the
// programs a batch file starts.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

// What a program file is to the game it sits beside.
enum class ProgramRole {
    Game,         // no row of the table: a program in its own right
    Extender,     // a DOS extender, a DPMI host or loader, a driver loader, or one of their helpers
    Setup,        // a set-up, install, configuration or sound set-up program
    OrderForm,    // an order form, registration or vendor form, a catalog of the maker's games
    Viewer,       // a help or read-me viewer
    Uninstaller,  // takes the game off the disk again
};

struct ProgramRoleRow {
    // The file name without its extension, in upper case; a trailing '*' takes any rest.
    std::string_view stem;
    ProgramRole role;
    // A program of its own may carry this name: when a folder holds no program that is no helper,
    // one of these is still offered as the folder's program. Rows that only ever serve a program
    // beside them (an extender, a set-up, an order form) are never offered.
    bool programWhenAlone;
};

// The whole table, exact names before the rows that end in '*'.
std::span<const ProgramRoleRow> ProgramRoleTable();
// The row of a file name (any letter case; the extension is not looked at), else nullptr.
const ProgramRoleRow* ProgramRoleRowOf(std::string_view fileName);
inline ProgramRole ProgramRoleOf(std::string_view fileName) {
    const ProgramRoleRow* row = ProgramRoleRowOf(fileName);
    return row ? row->role : ProgramRole::Game;
}

// ---- batch files -----------------------------------------------------------------------------

// Only this much of a batch file is read: a game's own start file is a few lines.
inline constexpr std::size_t BatchFileReadLimit = 16 * 1024;

// The programs a batch file's text starts, in the order of its lines: each as the path the line
// names, with the folder the batch file's `cd` lines moved to before it, in upper case, its parts
// joined with '/' ("DATA/GAME", "KEEN4E.EXE"); without a drive or a leading separator, "." and
// ".." worked out (a ".." above the start is dropped). A path the line writes from the root
// (`\GAMES\KEEN\KEEN`, `C:KEEN`, after `cd \GAMES`) is given from the root the same way: the
// caller matches it by its last parts. A line's command is its first word after `@`, `call`,
// `lh`/`loadhigh` and `if [not] exist X` / `if [not] errorlevel N` / `if [not] A==B`, cut at
// options (`/`), redirections and quotes; a line that starts a DOS extender with a program
// (`DOS4GW GAME.EXE`) names both. Labels, `rem` lines, `for` lines and lines with no command name
// nothing. Reads at most BatchFileReadLimit bytes, any bytes at all, and stops at a DOS end of
// file (Ctrl+Z).
std::vector<std::string> ProgramsStartedByBatch(std::string_view text);
