// Arbitrary bytes as Lutris's files: a database (pga.db) when they start as SQLite's do, else a
// YAML game file, of a library whose folder does not exist. Beyond not crashing: a damaged
// database gives its problem and no record; a damaged game file exactly one problem with its line
// and no game; a game has a one-line name, a program below the library's folder and start lines
// that mount only places below it.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/LibraryImport.h"
#include "core/LutrisLibrary.h"
#include "library_checks.h"

namespace {

constexpr std::string_view kRoot = "/nonexistent-quorvane-library";
void Check(bool condition, const char* what) { LibraryCheck(condition, "Lutris", what); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    static const LibraryPaths paths{std::string(kRoot)};
    if (bytes.starts_with(std::string_view("SQLite format 3\0", 16))) {
        std::vector<LutrisRecord> records;
        const std::optional<LibraryProblem> problem = ParseLutrisDatabase(bytes, "pga.db", records);
        if (problem) {
            Check(records.empty(), "a damaged database gives no record");
            Check(problem->file == "pga.db" && problem->kind == LibraryProblem::Kind::DamagedFile && !problem->text.empty(),
                  "a damaged database's problem names the file");
        }
        for (const LutrisRecord& record : records) {
            Check(record.name.find_first_of("\r\n") == std::string::npos, "a record's name is one line");
            Check(record.playHours >= 0, "a play time is never negative");
        }
        return 0;
    }

    LutrisRecord record;
    record.name = "Game";
    record.directory = std::string(kRoot) + "/Games/game";
    const LibraryRead read = ParseLutrisGame(bytes, "game.yml", record, paths);
    int lines = 1;
    for (const char c : bytes) lines += c == '\n' || c == '\r';
    for (const LibraryProblem& problem : read.problems) {
        Check(problem.file == "game.yml", "a problem names the file");
        Check(problem.line >= 0 && problem.line <= lines, "a problem's line is a line of the file");
        if (problem.kind == LibraryProblem::Kind::DamagedFile)
            Check(read.problems.size() == 1 && read.games.empty(), "a damaged file gives one problem and no game");
    }
    Check(read.games.size() <= 1, "one game file, one game");
    for (const ImportedGame& game : read.games) {
        Check(game.name == "Game", "the database's name");
        Check(game.program.starts_with(std::string(kRoot) + "/"), "a game's program is below the library");
        Check(game.workingFolder.empty() || game.workingFolder.starts_with(std::string(kRoot)), "a working folder below");
        CheckMountsBelow(game, kRoot, "Lutris");
    }
    return 0;
}
