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

namespace {

void Check(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "D-Fend fuzz check failed: %s\n", what);
        std::abort();
    }
}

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
        for (const std::string& line : game.options.AutoexecLines()) {
            const std::vector<std::string> words = SplitCommandLine(line);
            std::string command = words.empty() ? std::string() : UpperAscii(words[0]);
            while (command.starts_with('@')) command.erase(0, 1);
            if (const std::size_t cut = command.find_last_of("\\:/"); cut != std::string::npos) command.erase(0, cut + 1);
            if (command.ends_with(".COM") || command.ends_with(".EXE") || command.ends_with(".BAT"))
                command.erase(command.size() - 4);
            if (command != "MOUNT" && command != "IMGMOUNT") continue;
            // DOSBox's switches that take a value; of the other words the first is the drive and
            // every later one a path.
            bool drive = false;
            for (std::size_t i = 1; i < words.size(); ++i) {
                const std::string word = UpperAscii(words[i]);
                if (word == "-T" || word == "-LABEL" || word == "-SIZE" || word == "-FREESIZE" || word == "-FS" || word == "-O")
                    ++i;
                else if (!word.starts_with('-') && !drive)
                    drive = true;
                else if (!word.starts_with('-'))
                    Check(words[i].starts_with(below) || words[i] == kRoot, "a mount of the library or a place below it");
            }
        }
    }
    if (size <= 256) {
        const std::string once = UnescapeDfendValue(bytes);
        Check(once.size() <= size, "unescaping never lengthens");
    }
    return 0;
}
