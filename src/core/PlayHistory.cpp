#include "core/PlayHistory.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <memory>
#include <random>

#include "core/EntryFolder.h"
#include "core/FileIO.h"
#include "core/SideBySide.h"
#include "core/TextUtil.h"

#ifdef _WIN32
#include <io.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;
namespace chr = std::chrono;

namespace {

constexpr std::int64_t kDay = 86400;
constexpr std::size_t kMaxMachineName = 64;
constexpr std::int64_t kMaxRunSeconds = std::int64_t{100} * 366 * kDay;
// A marker is one short line; anything longer is not one (and is not read whole).
constexpr std::uintmax_t kMaxMarkerBytes = 4096;
constexpr const char* kPlaysPrefix = "plays-";
constexpr const char* kRunningPrefix = "running-";
constexpr const char* kHistorySuffix = ".txt";
// Entry folders looked into side by side, this many at least to a thread.
constexpr std::size_t kFoldersEach = 500;

constexpr std::int64_t DaysFromCivil(int year, unsigned month, unsigned day) {
    return chr::sys_days(chr::year{year} / chr::month{month} / chr::day{day}).time_since_epoch().count();
}
constexpr std::int64_t kFirstWritable = DaysFromCivil(0, 1, 1) * kDay;
constexpr std::int64_t kLastWritable = DaysFromCivil(9999, 12, 31) * kDay + kDay - 1;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// The decimal number of `count` digits at `pos`; -1 when one is no digit.
int Digits(std::string_view text, std::size_t pos, std::size_t count) {
    int value = 0;
    for (std::size_t i = pos; i < pos + count; ++i) {
        if (!IsDigit(text[i])) return -1;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

// A decimal count of at most `max`; nothing for anything else.
std::optional<std::int64_t> Count(std::string_view text, std::int64_t max) {
    if (text.empty()) return std::nullopt;
    std::int64_t value = 0;
    for (const char c : text) {
        if (!IsDigit(c)) return std::nullopt;
        value = value * 10 + (c - '0');
        if (value > max) return std::nullopt;
    }
    return value;
}

// The fields of a line separated by blanks.
std::vector<std::string_view> Fields(std::string_view line) {
    std::vector<std::string_view> fields;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && IsBlank(line[i])) ++i;
        const std::size_t start = i;
        while (i < line.size() && !IsBlank(line[i])) ++i;
        if (i > start) fields.push_back(line.substr(start, i - start));
    }
    return fields;
}

// Calls `take` with every line of the bytes, its break removed.
template <class Take>
void ForEachLine(std::string_view bytes, Take take) {
    std::size_t start = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] != '\n' && bytes[i] != '\r') continue;
        take(bytes.substr(start, i - start));
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
        start = i + 1;
    }
    if (start < bytes.size()) take(bytes.substr(start));
}

std::error_code LastError() {
    const int error = errno;
    return error != 0 ? std::error_code(error, std::generic_category()) : std::make_error_code(std::errc::io_error);
}

// The marker's start and pid; nothing when it holds no start.
std::optional<std::pair<std::int64_t, std::int64_t>> MarkerRun(std::string_view bytes) {
    std::optional<std::pair<std::int64_t, std::int64_t>> run;
    bool first = true;
    ForEachLine(bytes, [&](std::string_view line) {
        if (!first) return;
        first = false;
        const std::vector<std::string_view> fields = Fields(line);
        if (fields.empty()) return;
        const std::optional<std::int64_t> start = ParseUtcTime(fields[0]);
        if (!start) return;
        const std::optional<std::int64_t> pid =
            fields.size() > 1 ? Count(fields[1], std::numeric_limits<std::int64_t>::max() / 10) : std::nullopt;
        run.emplace(*start, pid.value_or(0));
    });
    return run;
}

// The marker's bytes when it is a regular file of a marker's size; false when there is none.
bool ReadMarker(const fs::path& marker, std::string& bytes) {
    std::error_code ec;
    const fs::file_status status = fs::status(marker, ec);
    if (ec || !fs::is_regular_file(status)) return false;
    const std::uintmax_t size = fs::file_size(marker, ec);
    bytes.clear();
    if (ec || size > kMaxMarkerBytes) return true;
    const std::optional<std::string> text = PathText(marker);
    bool opened = false;
    if (text && !ReadFileBytes(*text, bytes, ec, opened)) bytes.clear();
    return true;
}

std::optional<std::int64_t> ModifiedUtc(const fs::path& path) {
    std::error_code ec;
    const fs::file_time_type modified = fs::last_write_time(path, ec);
    if (ec) return std::nullopt;
    return chr::floor<chr::seconds>(chr::file_clock::to_sys(modified)).time_since_epoch().count();
}

bool FlushToDisk(std::FILE* file) {
    if (std::fflush(file) != 0) return false;
#ifdef _WIN32
    return _commit(_fileno(file)) == 0;
#else
    return fsync(fileno(file)) == 0;
#endif
}

// A new file beside the target, renamed over it: a link at the target is replaced, never followed.
bool PutNewFile(const std::string& target, std::string_view content, std::error_code& ec) {
    std::random_device seed;
    std::mt19937 random(seed());
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string temp = target + ".tmp-" + HexUpper(static_cast<std::uint32_t>(random()));
        std::FILE* file = std::fopen(temp.c_str(), "wbx");
        if (!file) {
            ec = LastError();
            if (ec == std::errc::file_exists) continue;
            return false;
        }
        errno = 0;
        bool written = std::fwrite(content.data(), 1, content.size(), file) == content.size() && FlushToDisk(file);
        if (!written) ec = LastError();
        if (std::fclose(file) != 0 && written) {
            ec = LastError();
            written = false;
        }
        const std::optional<fs::path> from = TextPath(temp);
        const std::optional<fs::path> to = TextPath(target);
        if (written && from && to) {
            fs::rename(*from, *to, ec);
            written = !ec;
        }
        if (!written) {
            std::error_code ignored;
            if (from) fs::remove(*from, ignored);
        }
        return written;
    }
    return false;
}

// Adds the line at the end of the file in one write, after a line feed when the file does not
// end with one; never through a link or into anything but a regular file.
bool AppendLine(const std::string& path, std::string_view line, std::error_code& ec) {
#ifdef _WIN32
    std::FILE* file = std::fopen(path.c_str(), "ab+");
    if (!file) {
        ec = LastError();
        return false;
    }
    std::string bytes;
    if (std::fseek(file, 0, SEEK_END) == 0 && std::ftell(file) > 0 && std::fseek(file, -1, SEEK_END) == 0 &&
        std::fgetc(file) != '\n')
        bytes = "\n";
    std::fseek(file, 0, SEEK_END);  // a write after a read needs a seek between
    bytes += line;
    errno = 0;
    bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size() && FlushToDisk(file);
    if (!written) ec = LastError();
    if (std::fclose(file) != 0 && written) {
        ec = LastError();
        written = false;
    }
    return written;
#else
    const int fd = ::open(path.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0666);
    if (fd < 0) {
        ec = LastError();
        return false;
    }
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ec = S_ISREG(status.st_mode) ? LastError() : std::make_error_code(std::errc::invalid_argument);
        ::close(fd);
        return false;
    }
    char last = '\n';
    const bool breakFirst = status.st_size > 0 && ::pread(fd, &last, 1, status.st_size - 1) == 1 && last != '\n';
    std::string bytes(breakFirst ? 1 : 0, '\n');
    bytes.append(line.data(), line.size());
    std::size_t done = 0;
    bool written = true;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ec = n < 0 ? LastError() : std::make_error_code(std::errc::io_error);
            written = false;
            break;
        }
        done += static_cast<std::size_t>(n);
    }
    if (written && ::fsync(fd) != 0) {
        ec = LastError();
        written = false;
    }
    if (::close(fd) != 0 && written) {
        ec = LastError();
        written = false;
    }
    return written;
#endif
}


}  // namespace

// ---- times ----------------------------------------------------------------------

std::string FormatUtcTime(std::int64_t seconds) {
    if (seconds < kFirstWritable || seconds > kLastWritable) return {};
    std::int64_t days = seconds / kDay;
    std::int64_t rest = seconds % kDay;
    if (rest < 0) {
        rest += kDay;
        --days;
    }
    const chr::year_month_day date{chr::sys_days{chr::days{days}}};
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02dZ", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), static_cast<int>(rest / 3600),
                  static_cast<int>(rest / 60 % 60), static_cast<int>(rest % 60));
    return text;
}

std::optional<std::int64_t> ParseUtcTime(std::string_view text) {
    if (text.size() < 20 || text[4] != '-' || text[7] != '-' || (text[10] != 'T' && text[10] != 't') ||
        text[13] != ':' || text[16] != ':')
        return std::nullopt;
    const int year = Digits(text, 0, 4), month = Digits(text, 5, 2), day = Digits(text, 8, 2);
    const int hour = Digits(text, 11, 2), minute = Digits(text, 14, 2), second = Digits(text, 17, 2);
    if (year < 0 || month < 1 || day < 1 || hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 ||
        second > 60)
        return std::nullopt;
    const chr::year_month_day date{chr::year{year}, chr::month{static_cast<unsigned>(month)},
                                   chr::day{static_cast<unsigned>(day)}};
    if (!date.ok()) return std::nullopt;
    std::size_t pos = 19;
    if (text[pos] == '.') {
        const std::size_t digits = ++pos;
        while (pos < text.size() && IsDigit(text[pos])) ++pos;
        if (pos == digits) return std::nullopt;
    }
    std::int64_t offset = 0;
    if (pos + 1 == text.size() && (text[pos] == 'Z' || text[pos] == 'z')) {
        offset = 0;
    } else if (pos + 6 == text.size() && (text[pos] == '+' || text[pos] == '-') && text[pos + 3] == ':') {
        const int hours = Digits(text, pos + 1, 2), minutes = Digits(text, pos + 4, 2);
        if (hours < 0 || hours > 23 || minutes < 0 || minutes > 59) return std::nullopt;
        offset = (text[pos] == '-' ? -1 : 1) * (std::int64_t{hours} * 3600 + minutes * 60);
    } else {
        return std::nullopt;
    }
    const std::int64_t days = chr::sys_days(date).time_since_epoch().count();
    return days * kDay + std::int64_t{hour} * 3600 + minute * 60 + second - offset;
}

// ---- files ----------------------------------------------------------------------

std::string MachineFileName(std::string_view machine) {
    if (machine.empty()) return "unknown";
    std::string name(machine.substr(0, kMaxMachineName));
    for (char& c : name) {
        const bool kept = IsDigit(c) || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '-' || c == '_' || c == '.';
        if (!kept) c = '_';
    }
    return name;
}

std::string PlaysFilePath(const std::string& entryFolder, std::string_view machine) {
    return entryFolder + kPlaysPrefix + MachineFileName(machine) + kHistorySuffix;
}

std::string RunningFilePath(const std::string& entryFolder, std::string_view machine) {
    return entryFolder + kRunningPrefix + MachineFileName(machine) + kHistorySuffix;
}

bool IsPlaysFileName(std::string_view fileName) {
    const std::string_view prefix = kPlaysPrefix, suffix = kHistorySuffix;
    return fileName.size() >= prefix.size() + suffix.size() && fileName.substr(0, prefix.size()) == prefix &&
           fileName.substr(fileName.size() - suffix.size()) == suffix;
}

// ---- the history ----------------------------------------------------------------

std::vector<PlayRecord> PlayRecordsFromBytes(std::string_view bytes) {
    std::vector<PlayRecord> records;
    ForEachLine(bytes, [&records](std::string_view line) {
        const std::vector<std::string_view> fields = Fields(line);
        if (fields.size() < 2 || fields[0][0] == '#') return;
        const std::optional<std::int64_t> start = ParseUtcTime(fields[0]);
        if (!start) return;
        if (fields[1] == "-") {
            records.push_back({*start, std::nullopt});
        } else if (const std::optional<std::int64_t> seconds = Count(fields[1], kMaxRunSeconds)) {
            records.push_back({*start, seconds});
        }
    });
    return records;
}

std::string PlayRecordLine(const PlayRecord& record) {
    const std::string start = FormatUtcTime(record.start);
    if (start.empty()) return {};
    const bool known = record.seconds && *record.seconds >= 0 && *record.seconds <= kMaxRunSeconds;
    return start + " " + (known ? std::to_string(*record.seconds) : std::string("-")) + "\n";
}

PlayHistory SummarisePlays(std::vector<PlayRecord> records) {
    // By start, and of one start the longest length last.
    std::sort(records.begin(), records.end(), [](const PlayRecord& a, const PlayRecord& b) {
        if (a.start != b.start) return a.start < b.start;
        return a.seconds.value_or(-1) < b.seconds.value_or(-1);
    });
    PlayHistory history;
    for (std::size_t i = 0; i < records.size(); ++i) {
        if (i + 1 < records.size() && records[i + 1].start == records[i].start) continue;
        ++history.timesPlayed;
        history.lastPlayed = records[i].start;
        if (!records[i].seconds) {
            ++history.unknownLengths;
        } else if (history.totalSeconds <= std::numeric_limits<std::int64_t>::max() - *records[i].seconds) {
            history.totalSeconds += *records[i].seconds;
        } else {
            history.totalSeconds = std::numeric_limits<std::int64_t>::max();
        }
    }
    return history;
}

PlayHistory ReadPlayHistory(const std::string& entryFolder) {
    std::vector<PlayRecord> records;
    const std::optional<fs::path> folder = TextPath(entryFolder);
    std::error_code ec;
    if (!folder) return {};
    for (fs::directory_iterator it(*folder, fs::directory_options::skip_permission_denied, ec), end;
         !ec && it != end; it.increment(ec)) {
        const std::optional<std::string> name = PathText(it->path().filename());
        std::error_code entryError;
        if (!name || !IsPlaysFileName(*name) || !it->is_regular_file(entryError) || entryError) continue;
        const std::optional<std::string> path = PathText(it->path());
        std::string bytes;
        bool opened = false;
        std::error_code readError;
        if (!path || !ReadFileBytes(*path, bytes, readError, opened)) continue;
        const std::vector<PlayRecord> more = PlayRecordsFromBytes(bytes);
        records.insert(records.end(), more.begin(), more.end());
    }
    return SummarisePlays(std::move(records));
}

// ---- runs -----------------------------------------------------------------------

bool BeginRun(const std::string& entryFolder, std::string_view machine, std::int64_t startUtc, std::int64_t pid,
              std::error_code& ec) {
    const std::string start = FormatUtcTime(startUtc);
    if (start.empty() || pid < 0) {
        ec = std::make_error_code(std::errc::invalid_argument);
        return false;
    }
    if (!MakeEntryFolder(entryFolder, ec)) return false;
    return PutNewFile(RunningFilePath(entryFolder, machine), start + " " + std::to_string(pid) + "\n", ec);
}

bool EndRun(const std::string& entryFolder, std::string_view machine, std::int64_t startUtc,
            std::optional<std::int64_t> seconds, std::error_code& ec) {
    const std::string line = PlayRecordLine({startUtc, seconds});
    if (line.empty()) {
        ec = std::make_error_code(std::errc::invalid_argument);
        return false;
    }
    if (!MakeEntryFolder(entryFolder, ec)) return false;
    if (!AppendLine(PlaysFilePath(entryFolder, machine), line, ec)) return false;
    // The marker goes only after the line is there: a crash in between records the run again as
    // of unknown length, and the two lines of one start count once.
    const std::optional<fs::path> marker = TextPath(RunningFilePath(entryFolder, machine));
    std::string bytes;
    if (marker && ReadMarker(*marker, bytes)) {
        const auto run = MarkerRun(bytes);
        std::error_code ignored;
        if (!run || run->first == startUtc) fs::remove(*marker, ignored);
    }
    return true;
}

std::vector<PendingRun> PendingRuns(const std::string& catalogFile, std::string_view machine, PathStyle style) {
    std::vector<PendingRun> runs;
    const std::string rootText = EntryFoldersRoot(catalogFile, style);
    const std::optional<fs::path> root = TextPath(rootText);
    if (!root) return runs;
    const std::string markerName = kRunningPrefix + MachineFileName(machine) + kHistorySuffix;
    const std::size_t keyLength = EntryFolderKey({}, {}).size();
    std::vector<std::string> keys;
    std::error_code ec;
    for (fs::directory_iterator it(*root, fs::directory_options::skip_permission_denied, ec), end;
         !ec && it != end; it.increment(ec)) {
        std::optional<std::string> key = PathText(it->path().filename());
        std::error_code entryError;
        if (key && key->size() == keyLength && it->is_directory(entryError) && !entryError)
            keys.push_back(std::move(*key));
    }
    // One look into each folder, the folders in pieces side by side.
    const std::size_t pieces = ThreadsFor(keys.size(), kFoldersEach);
    std::vector<std::vector<PendingRun>> found(pieces);
    RunSideBySide(pieces, [&](std::size_t piece) {
        const auto [first, end] = PieceOf(keys.size(), pieces, piece);
        std::string bytes;
        for (std::size_t k = first; k < end; ++k) {
            const fs::path marker = *root / keys[k] / markerName;
            if (!ReadMarker(marker, bytes)) continue;
            PendingRun run;
            run.key = keys[k];
            run.folder = rootText + keys[k] + Separator(style);
            if (const auto held = MarkerRun(bytes)) {
                run.startUtc = held->first;
                run.pid = held->second;
            } else if (const std::optional<std::int64_t> modified = ModifiedUtc(marker)) {
                run.startUtc = *modified;
            }
            found[piece].push_back(std::move(run));
        }
    });
    for (std::vector<PendingRun>& more : found) runs.insert(runs.end(), more.begin(), more.end());
    std::sort(runs.begin(), runs.end(), [](const PendingRun& a, const PendingRun& b) { return a.key < b.key; });
    return runs;
}
