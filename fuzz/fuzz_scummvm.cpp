// Arbitrary bytes as what `scummvm --detect` (or `--version`) printed. Reading must not fail, keep
// to its bounds and give only games whose fields are single lines and whose id is a plain word;
// the games read, written again as ScummVM lays out its table, read back the same; and each
// game's run arguments keep the id last and every outside text inside its own argument.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "core/Scummvm.h"

namespace {

void Check(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "scummvm fuzz check failed: %s\n", what);
        std::abort();
    }
}

bool HasBreak(std::string_view text) { return text.find_first_of("\r\n") != std::string_view::npos; }

std::string Padded(const std::string& text, std::size_t width) {
    return text.size() >= width ? text : text + std::string(width - text.size(), ' ');
}

// The table as ScummVM 2.7 writes it: columns of 30 and 58 characters and a blank between.
std::string Table(const std::vector<ScummvmGame>& games) {
    std::string out = Padded("GameID", 30) + " " + Padded("Description", 58) + " Full Path\n" + std::string(30, '-') +
                      " " + std::string(58, '-') + " " + std::string(57, '-') + "\n";
    for (const ScummvmGame& g : games) out += Padded(g.gameId, 30) + " " + Padded(g.description, 58) + " " + g.path + "\n";
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    // The first line, when it starts with "@", is the folder asked about.
    std::string_view asked;
    std::string_view output = bytes;
    if (!bytes.empty() && bytes[0] == '@') {
        const std::size_t end = bytes.find('\n');
        asked = bytes.substr(1, end == std::string_view::npos ? std::string_view::npos : end - 1);
        output = end == std::string_view::npos ? std::string_view() : bytes.substr(end + 1);
    }
    const std::vector<ScummvmGame> games = ParseScummvmDetect(output, asked);
    Check(games.size() <= kMaxDetectGames, "at most the bound of games");
    bool tidy = true;
    for (const ScummvmGame& g : games) {
        Check(IsScummvmWord(g.gameId), "a game id is a plain word");
        Check(!HasBreak(g.description) && !HasBreak(g.path), "fields are single lines");
        Check(!g.path.empty() && g.path.back() != ' ' && g.path.back() != '\t', "a path, without trailing blanks");
        Check(g.description.empty() || (g.description.front() != ' ' && g.description.back() != ' '),
              "the description is trimmed");
        tidy = tidy && g.gameId.size() < 30 && g.description.size() <= 58 && g.path[0] != ' ' && g.path[0] != '\t' &&
               g.description.find('\t') == std::string::npos;

        ScummvmRun run;
        run.gameFolder = g.path;
        run.gameId = g.gameId;
        run.saveFolder = "/q/apps.d/k/";
        run.capturesFolder = "/q/apps.d/k/captures";
        run.language = g.description;
        run.graphicsMode = g.path;
        run.subtitles = (size & 1) != 0;
        const std::optional<std::vector<std::string>> arguments = ScummvmRunArguments(run);
        Check(arguments.has_value(), "a detected game can be run");
        Check(arguments->back() == g.gameId && (*arguments)[0] == "-p" && (*arguments)[1] == g.path,
              "the id last, the folder as one argument after -p");
        for (std::size_t i = 2; i + 1 < arguments->size(); ++i) {
            const std::string& a = (*arguments)[i];
            const bool value = (*arguments)[i - 1] == "-q" || (*arguments)[i - 1] == "-g";
            Check(value ? IsScummvmWord(a) : a[0] == '-', "options and their plain values only");
        }
    }
    if (tidy && !games.empty()) Check(ParseScummvmDetect(Table(games), asked) == games, "the table reads back");
    (void)ParseScummvmVersion(bytes);
    return 0;
}
