// Arbitrary bytes as a gamebox's Game Info.plist, in a library whose folder does not exist.
// Beyond not crashing: a damaged plist gives exactly one problem, which names the file and a line
// of it, and no game; a game has a one-line name, a program below its gamebox and start lines that
// mount only places below the library's folder.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/BoxerLibrary.h"
#include "core/LibraryImport.h"
#include "library_checks.h"

namespace {

constexpr std::string_view kRoot = "/nonexistent-quorvane-library";
void Check(bool condition, const char* what) { LibraryCheck(condition, "Boxer", what); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    static const LibraryPaths paths{std::string(kRoot)};
    const std::string gamebox = std::string(kRoot) + "/Game.boxer";
    const LibraryRead read = ReadBoxerGamebox(gamebox, bytes, "Game Info.plist", paths);

    int lines = 1;
    for (const char c : bytes) lines += c == '\n';
    bool damaged = false;
    for (const LibraryProblem& problem : read.problems) {
        Check(problem.line >= 0 && problem.line <= lines, "a problem's line is a line of the file");
        if (problem.kind == LibraryProblem::Kind::DamagedFile) damaged = true;
    }
    if (damaged) {
        Check(read.problems.size() == 1 && read.games.empty(), "a damaged plist gives one problem and no game");
        Check(read.problems[0].file == "Game Info.plist" && read.problems[0].line >= 1, "it names the file and line");
    }
    Check(read.games.size() <= 1, "one gamebox, one game");
    for (const ImportedGame& game : read.games) {
        Check(game.name == "Game", "the gamebox's name");
        Check(game.program.starts_with(gamebox + "/"), "a game's program is below its gamebox");
        Check(game.manual.empty(), "no manual from nowhere");
        CheckMountsBelow(game, kRoot, "Boxer");
    }
    return 0;
}
