/*
 * Spreads a play count and a total time over made-up play records and appends them as text to a
 * plays file. The arithmetic touches no disk; the writing step calls it first, ends early when
 * there is nothing to add or the folder already has plays, and only then creates folders and opens
 * the file.
 */
#include "core/ImportedPlays.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "core/FileIO.h"

std::vector<PlayRecord> ImportedPlayRecords(std::uint32_t count, std::uint64_t seconds) {
    std::vector<PlayRecord> records;
    if (count == 0 && seconds == 0) return records;
    // Seconds without a count clamp up to one run, so the division below never has a zero divisor.
    const std::uint32_t runs = std::clamp<std::uint32_t>(count, 1, kMostImportedPlays);
    // A hundred years a run at most, as the history reads them.
    const std::uint64_t most = std::uint64_t(runs) * 100 * 366 * 24 * 3600;
    seconds = std::min(seconds, most);
    // 10 seconds over 3 runs give each = 3 and rest = 1, so the lengths are 4, 3 and 3 and still
    // add up to 10.
    const std::uint64_t each = seconds / runs;
    const std::uint64_t rest = seconds % runs;
    records.reserve(runs);
    for (std::uint32_t i = 0; i < runs; ++i) {
        PlayRecord record;
        record.start = i;
        if (seconds > 0) record.seconds = static_cast<std::int64_t>(each + (i == 0 ? rest : 0));
        records.push_back(record);
    }
    return records;
}

bool AddImportedPlays(const std::string& entryFolder, std::string_view machine, std::uint32_t count,
                      std::uint64_t seconds, std::error_code& ec) {
    ec.clear();
    const std::vector<PlayRecord> records = ImportedPlayRecords(count, seconds);
    if (records.empty() || ReadPlayHistory(entryFolder).timesPlayed > 0) return true;
    std::string lines;
    for (const PlayRecord& record : records) lines += PlayRecordLine(record);
    const std::optional<std::filesystem::path> folder = TextPath(entryFolder);
    const std::optional<std::filesystem::path> file = TextPath(PlaysFilePath(entryFolder, machine));
    if (!folder || !file) {
        ec = std::make_error_code(std::errc::invalid_argument);
        return false;
    }
    std::filesystem::create_directories(*folder, ec);
    if (ec) return false;
    if (std::filesystem::is_symlink(*file, ec)) {  // never written through a link
        ec = std::make_error_code(std::errc::operation_not_permitted);
        return false;
    }
    // The link test may leave an error behind when the file does not exist yet, which is no
    // failure here.
    ec.clear();
    std::ofstream out(*file, std::ios::binary | std::ios::app);
    if (out) out.write(lines.data(), static_cast<std::streamsize>(lines.size()));
    if (out) out.flush();
    if (!out) {
        ec = std::make_error_code(std::errc::io_error);
        return false;
    }
    return true;
}
