// Arbitrary bytes as the library's files (game.ini, a plays file) and as a filter text:
// - game.ini: what is read is written back unchanged and reads the same; details made from the
//   bytes (line breaks, backslashes, blanks, numbers out of range) written into the file read
//   back as their normalised selves, and every line that is not one of [game]'s keys survives in
//   its order;
// - a plays file: every run read writes a line that reads back as the same run, its start as a
//   time that parses back, and the summary does not depend on the order of the lines;
// - the machine's name never leaves the safe characters; the filter words parse and match.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzSupport.h"
#include "core/GameInfo.h"
#include "core/GameLibrary.h"
#include "core/PlayHistory.h"
#include "core/TextUtil.h"

namespace {

const char* const kKnownKeys[] = {"NAME",   "PROGRAM", "GENRE",     "YEAR",  "DEVELOPER",
                                  "PUBLISHER", "SERIES", "RATING", "FAVOURITE", "NOTES"};

// The lines that are neither [game] headers, blank, nor one of [game]'s keys: what a rewrite
// keeps. Written independently of the code under test.
std::vector<std::string> KeptLines(const std::vector<std::string>& lines) {
    std::vector<std::string> kept;
    bool inGame = false;
    for (const std::string& line : lines) {
        const std::string t = Trim(line);
        if (t.empty()) continue;
        if (t[0] == '[') {
            const std::size_t close = t.find(']');
            inGame = UpperAscii(Trim(t.substr(1, close == std::string::npos ? std::string::npos : close - 1))) == "GAME";
            if (!inGame) kept.push_back(line);
            continue;
        }
        const std::size_t eq = line.find('=');
        if (inGame && eq != std::string::npos) {
            const std::string key = UpperAscii(Trim(line.substr(0, eq)));
            if (std::find(std::begin(kKnownKeys), std::end(kKnownKeys), key) != std::end(kKnownKeys)) continue;
        }
        kept.push_back(line);
    }
    return kept;
}

// Details made from the bytes: the pieces between "|" in the order of the fields.
GameInfo DetailsFrom(std::string_view bytes, GameInfo info) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    while (pieces.size() < 10 && start <= bytes.size()) {
        std::size_t end = bytes.find('|', start);
        if (end == std::string_view::npos) end = bytes.size();
        pieces.emplace_back(bytes.substr(start, end - start));
        start = end + 1;
    }
    const auto number = [](const std::string& piece) {
        int value = 0;
        for (const char c : piece.substr(0, 6)) value = value * 10 + (static_cast<unsigned char>(c) % 10);
        return piece.empty() ? -1 : value;
    };
    std::string* const texts[] = {&info.name, &info.program, &info.genre, &info.developer, &info.publisher, &info.series};
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (i < 6) *texts[i] = pieces[i];
        if (i == 6) info.year = number(pieces[i]);
        if (i == 7) info.rating = number(pieces[i]) % 8;
        if (i == 8) info.favourite = !pieces[i].empty();
        if (i == 9) info.notes = pieces[i];
    }
    return info;
}

void GameInfoFile(std::string_view bytes) {
    const std::vector<std::string> oldLines = Lines(std::string(bytes));
    const GameInfo info = GameInfoFromBytes(bytes);
    Check(info == NormalisedGameInfo(info));
    const std::string same = GameInfoToBytes(info, bytes);
    Check(Lines(same) == oldLines);
    Check(GameInfoFromBytes(same) == info);

    const GameInfo changed = DetailsFrom(bytes, info);
    const std::string written = GameInfoToBytes(changed, bytes);
    Check(GameInfoFromBytes(written) == NormalisedGameInfo(changed));
    Check(KeptLines(Lines(written)) == KeptLines(oldLines));
    Check(UnescapeNotes(EscapeNotes(bytes)) == bytes);
}

void PlaysFile(std::string_view bytes) {
    std::vector<PlayRecord> records = PlayRecordsFromBytes(bytes);
    for (const PlayRecord& record : records) {
        const std::string line = PlayRecordLine(record);
        if (line.empty()) continue;
        Check(PlayRecordsFromBytes(line) == std::vector<PlayRecord>{record});
        Check(ParseUtcTime(FormatUtcTime(record.start)) == record.start);
    }
    const PlayHistory history = SummarisePlays(records);
    Check(history.timesPlayed <= static_cast<std::int64_t>(records.size()));
    Check(history.totalSeconds >= 0 && history.unknownLengths <= history.timesPlayed);
    std::reverse(records.begin(), records.end());
    Check(SummarisePlays(records) == history);

    if (const std::optional<std::int64_t> time = ParseUtcTime(bytes)) {
        const std::string text = FormatUtcTime(*time);
        Check(text.empty() || ParseUtcTime(text) == *time);
    }
}

void MachineAndFilter(std::string_view bytes) {
    const std::string machine = MachineFileName(bytes);
    Check(!machine.empty() && machine.size() <= 64);
    for (const char c : machine)
        Check((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '-' || c == '_' ||
              c == '.');

    const LibraryQuery query = ParseLibraryQuery(bytes);
    for (const std::string& word : query.words) Check(!word.empty());
    for (const LibraryCondition& condition : query.conditions) Check(condition.low <= condition.high);
    (void)Matches(query, GameInfoFromBytes(bytes), SummarisePlays(PlayRecordsFromBytes(bytes)));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    GameInfoFile(bytes);
    PlaysFile(bytes);
    MachineAndFilter(bytes);
    return 0;
}
