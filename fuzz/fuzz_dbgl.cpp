// Arbitrary bytes as DBGL's export (profiles.xml) of a library whose folder does not exist.
// Beyond not crashing: a damaged file gives exactly one problem, which names the file and a line
// of it, and no game; every game has a one-line name and a program below the library's folder,
// and its start lines mount only places below it.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/DbglLibrary.h"
#include "core/LibraryImport.h"
#include "library_checks.h"

namespace {

constexpr std::string_view kRoot = "/nonexistent-quorvane-library";
void Check(bool condition, const char* what) { LibraryCheck(condition, "DBGL", what); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    static const LibraryPaths paths{std::string(kRoot)};
    const LibraryRead read = ParseDbglExport(bytes, "profiles.xml", paths);

    CheckProblemsOfFile(read, bytes, "profiles.xml", "DBGL");
    for (const ImportedGame& game : read.games) {
        Check(!game.name.empty() && game.name.find_first_of("\r\n") == std::string::npos, "a game's name is one line");
        Check(game.program.starts_with(std::string(kRoot) + "/"), "a game's program is below the library");
        Check(game.screenshots.empty(), "no picture from nowhere");
        Check(game.info.year == 0 || (game.info.year >= 1000 && game.info.year <= 9999), "a year in range");
        CheckMountsBelow(game, kRoot, "DBGL");
    }
    return 0;
}
