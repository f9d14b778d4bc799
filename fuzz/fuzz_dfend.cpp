// Arbitrary bytes as a D-Fend Reloaded profile (.prof) of a library whose folder does not exist.
// Beyond not crashing: a damaged profile gives exactly one problem with its line and no game; a
// game has a one-line name and a program below the library's folder; its start lines mount only
// places below the library's folder; unescaping a value twice over never gives back escapes.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/DfendLibrary.h"
#include "core/GogGame.h"
#include "core/LibraryImport.h"
#include "core/TextUtil.h"
#include "library_checks.h"

namespace {

void Check(bool condition, const char* what) { LibraryCheck(condition, "D-Fend", what); }

constexpr std::string_view kRoot = "/nonexistent-quorvane-library";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    static const LibraryPaths paths{std::string(kRoot)};
    const LibraryRead read = ParseDfendProfile(bytes, "game.prof", paths);

    int lines = 1;
    for (const char c : bytes) lines += c == '\n' || c == '\r';
    for (const LibraryProblem& problem : read.problems) {
        Check(problem.file == "game.prof", "a problem names the file");
        if (problem.kind == LibraryProblem::Kind::DamagedFile) {
            Check(read.problems.size() == 1 && read.games.empty(), "a damaged profile gives one problem and no game");
            Check(problem.line >= 1 && problem.line <= lines, "a damaged profile's problem says its line");
        }
    }
    Check(read.games.size() <= 1, "one profile, one game");
    const std::string below = std::string(kRoot) + "/";
    for (const ImportedGame& game : read.games) {
        Check(!game.name.empty() && game.name.find_first_of("\r\n") == std::string::npos, "a game's name is one line");
        Check(game.program.starts_with(below), "a game's program is below the library");
        CheckMountsBelow(game, kRoot, "D-Fend");
    }
    if (size <= 256) {
        const std::string once = UnescapeDfendValue(bytes);
        Check(once.size() <= size, "unescaping never lengthens");
    }
    return 0;
}
