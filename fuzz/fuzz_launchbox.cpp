// Arbitrary bytes as LaunchBox's platform file (Data/Platforms/MS-DOS.xml) of a library whose
// folder does not exist. Beyond not crashing: a damaged file gives exactly one problem, which
// names the file and a line of it, and no game; every game has a one-line name and a program
// below the library's folder; every problem names a line of the file.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/LaunchBoxLibrary.h"
#include "core/LibraryImport.h"
#include "library_checks.h"

namespace {

void Check(bool condition, const char* what) { LibraryCheck(condition, "LaunchBox", what); }

constexpr std::string_view kRoot = "/nonexistent-quorvane-library";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    static const LibraryPaths paths{std::string(kRoot)};
    const LibraryRead read = ParseLaunchBoxPlatform(bytes, "MS-DOS.xml", paths);

    CheckProblemsOfFile(read, bytes, "MS-DOS.xml", "LaunchBox");
    for (const ImportedGame& game : read.games) {
        Check(!game.name.empty() && game.name.find_first_of("\r\n") == std::string::npos, "a game's name is one line");
        Check(game.program.starts_with(std::string(kRoot) + "/"), "a game's program is below the library");
        Check(game.cover.empty() && game.screenshots.empty() && game.manual.empty(), "no picture or manual from nowhere");
        Check(game.info.year == 0 || (game.info.year >= 1000 && game.info.year <= 9999), "a year in range");
    }
    return 0;
}
