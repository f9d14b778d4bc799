#include "core/CatalogFile.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <chrono>
#include <functional>
#include <memory>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <exception>
#include <mutex>
#include <optional>
#include <string_view>
#include <system_error>
#include <thread>
#include <vector>

#include "core/CatalogReader.h"
#include "core/CatalogStamp.h"
#include "core/FileIO.h"
#include "core/SideBySide.h"
#include "core/Texts.h"
#include "core/TextUtil.h"
#include "core/UnusedMemory.h"

#ifndef _WIN32
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

constexpr std::string_view kHeaderPrefix = "Quorvane-";
constexpr std::string_view kHeader = "Quorvane-2";
constexpr std::string_view kLineEnd = "\r\n";

enum class Layout { Version0, Version1, Version2 };

// True when a first line, as a text field, names version 2 (as the version check takes it).
bool IsVersion2Header(std::string_view line) {
    return line.substr(0, kHeaderPrefix.size()) == kHeaderPrefix && ParseInteger(line.substr(kHeaderPrefix.size())) == 2;
}

std::string errorText(const std::error_code& ec) {
    if (ec == std::errc::permission_denied || ec == std::errc::operation_not_permitted ||
        ec == std::errc::read_only_file_system)
        return Texts::Tr(Texts::FileAccessDenied);
    return ec.message();
}

// Which of the six texts a layout holds, in file order; the others stay empty.
struct LayoutFields {
    bool present[CatalogEntries::FieldCount];
    explicit LayoutFields(Layout layout)
        : present{true, true, layout != Layout::Version0, true, layout == Layout::Version2, true} {}
};

// One record's lines as they stand in the bytes read, before its texts are moved.
struct RecordLines {
    std::string_view texts[CatalogEntries::FieldCount];
    std::int32_t groupIndex = 0;
};

// Reads one record's lines at the reader's position. False when its integer field is invalid.
bool ReadRecordLines(CatalogReader& reader, const LayoutFields& fields, RecordLines& lines) {
    for (std::size_t f = 0; f < CatalogEntries::FieldCount; ++f)
        if (fields.present[f]) lines.texts[f] = reader.TakeTextLine();
    const std::optional<std::int32_t> groupIndex = reader.ReadInteger();
    if (!groupIndex) return false;
    lines.groupIndex = *groupIndex;
    return true;
}

// Moves a record's texts to `packed` from `written` on (which it advances): anywhere at or before
// where its lines stand. False when its texts are too long to measure.
bool PackRecord(const RecordLines& lines, char* packed, std::size_t& written, CatalogEntries::PackedRecord& record) {
    record.start = written;
    record.groupIndex = lines.groupIndex;
    std::size_t end = written;
    for (std::size_t f = 0; f < CatalogEntries::FieldCount; ++f) {
        end += CatalogReader::MoveText(lines.texts[f], packed + end);
        // A record's texts are measured in 32 bits; no real record comes near that.
        if (end - written > UINT32_MAX) return false;
        record.ends[f] = static_cast<std::uint32_t>(end - written);
    }
    written = end;
    return true;
}

// Reads one record at the reader's position, its texts moved to `packed` from `written` on.
// False when its integer field is invalid or its texts too long to measure.
bool ReadRecord(CatalogReader& reader, const LayoutFields& fields, char* packed, std::size_t& written,
                CatalogEntries::PackedRecord& record) {
    RecordLines lines;
    return ReadRecordLines(reader, fields, lines) && PackRecord(lines, packed, written, record);
}

// Reads the group names that follow the group count. A count beyond the lines present would
// otherwise add empty names by the billion; names past the end of the file are not taken.
void ReadGroups(CatalogReader& reader, std::int32_t groupCount, std::vector<std::string>& groups) {
    for (std::int32_t i = 0; i < groupCount && !reader.AtEnd(); ++i) groups.push_back(reader.ReadText());
}

// Reads the records to the end of the data. The records' texts are packed into `packed`: a buffer
// of its own, or the front of the data the reader reads (packing never overtakes reading);
// `packedSize` is how much of it they fill. False when an integer field is invalid; the record being read is then dropped
// and those before it are kept.
bool ReadRecords(CatalogReader& reader, char* packed, Layout layout,
                 std::vector<CatalogEntries::PackedRecord>& records, std::size_t& packedSize) {
    const LayoutFields fields(layout);
    std::size_t written = 0;
    while (!reader.AtEnd()) {
        CatalogEntries::PackedRecord record;
        if (!ReadRecord(reader, fields, packed, written, record)) return false;
        records.push_back(record);
        packedSize = written;
    }
    return true;
}

bool ReadGroupsAndEntries(CatalogReader& reader, std::string& data, std::int32_t groupCount, Layout layout,
                          std::vector<std::string>& groups, std::vector<CatalogEntries::PackedRecord>& records,
                          std::size_t& packedSize) {
    ReadGroups(reader, groupCount, groups);
    return ReadRecords(reader, data.data(), layout, records, packedSize);
}

// The line feeds among `size` bytes, eight bytes at a time.
std::size_t CountLineFeeds(const char* bytes, std::size_t size) {
    constexpr std::uint64_t ones = 0x0101010101010101ULL;
    constexpr std::uint64_t low7 = 0x7F7F7F7F7F7F7F7FULL;
    std::size_t count = 0;
    std::size_t i = 0;
    for (; i + 8 <= size; i += 8) {
        std::uint64_t word;
        std::memcpy(&word, bytes + i, sizeof word);
        const std::uint64_t x = word ^ (ones * '\n');  // a zero byte where a line feed was
        // The top bit of each byte that is zero, and of no other; their sum in the top byte.
        const std::uint64_t zero = ~(((x & low7) + low7) | x | low7);
        count += static_cast<std::size_t>(((zero >> 7) * ones) >> 56);
    }
    for (; i < size; ++i) count += bytes[i] == '\n';
    return count;
}

// The first line start at or after `at`, `lines` lines on.
std::size_t SkipLines(std::string_view data, std::size_t at, std::size_t lines) {
    for (; lines > 0 && at < data.size(); --lines) {
        const std::size_t lineFeed = data.find('\n', at);
        at = lineFeed == std::string_view::npos ? data.size() : lineFeed + 1;
    }
    return at;
}

// What one thread read of a stretch of the records.
struct StretchRead {
    std::size_t textEnd = 0;      // where its records' texts end in the bytes
    std::size_t recordCount = 0;  // the records read into its part of the records
    std::size_t stoppedAt = 0;    // where it stopped early: the start of a record it left to read
    bool stoppedEarly = false;    // it reached a record that its stretch cut short
    bool invalid = false;         // an invalid integer field ended it
};

// Large catalogs, whole in `data`: reads the records that follow the groups (from `start` on) on
// several threads, with the same result as ReadRecords. The records are cut into stretches by
// their lines: a regular record is seven lines, so each stretch begins at the first line after its
// cut whose number, counted from `start`, is a multiple of seven. `lineFeeds` counts the LFs of
// each block of ContentDigest::kBlock bytes. Each thread reads only its own stretch, as ReadRecords
// would, and packs the texts in place at the front of the stretch; the gap left behind is cleared,
// and counted in `unusedBytes`. A stretch that starts where the one before ended exactly begins
// at a true record. One whose last record its end cuts short (blank lines before an integer put
// its lines out of step, say) stops before that record; the stretches after it are dropped, their
// bytes read again with `readAgain`, and the rest read here, one record after another. Returns
// false when an invalid integer field ended the read; empty when the bytes read again were not
// the same file.
std::optional<bool> ReadRecordsSideBySide(TextBytes& data, std::size_t start, std::size_t threads,
                                          const std::vector<std::size_t>& lineFeeds,
                                          std::vector<CatalogEntries::PackedRecord>& records, std::size_t& textEnd,
                                          std::size_t& unusedBytes,
                                          const std::function<bool(std::size_t from)>& readAgain) {
    const std::string_view bytes = data.view();
    const std::size_t size = bytes.size();
    constexpr std::size_t block = ContentDigest::kBlock;

    // LFs before each block, and before `start`.
    std::vector<std::size_t> before(lineFeeds.size() + 1, 0);
    for (std::size_t b = 0; b < lineFeeds.size(); ++b) before[b + 1] = before[b] + lineFeeds[b];
    const std::size_t startBlock = start / block;
    const std::size_t linesBeforeStart =
        before[startBlock] + CountLineFeeds(bytes.data() + startBlock * block, start - startBlock * block);

    // Each stretch's first line, its number counted from `start`, and room in `records` for one
    // record in seven lines of it (the last may end with a record of fewer).
    std::vector<std::size_t> firsts(threads + 1, size);
    std::vector<std::size_t> lineOf(threads + 1, before.back() - linesBeforeStart);
    firsts[0] = start;
    lineOf[0] = 0;
    for (std::size_t j = 1; j < threads; ++j) {
        const std::size_t cutBlock = std::max(startBlock + 1, (start + (size - start) / threads * j) / block);
        const std::size_t cut = std::min(size, cutBlock * block);
        std::size_t at = cut;
        std::size_t line = before[std::min(cutBlock, lineFeeds.size())] - linesBeforeStart;
        if (at < size && bytes[at - 1] != '\n') {
            at = SkipLines(bytes, at, 1);
            ++line;
        }
        const std::size_t skipped = (7 - line % 7) % 7;
        at = SkipLines(bytes, at, skipped);
        line += skipped;
        if (at <= firsts[j - 1] || at >= size) {  // stretches too short for their cuts: fewer of them
            threads = j;
            break;
        }
        firsts[j] = at;
        lineOf[j] = line;
    }
    firsts[threads] = size;
    lineOf[threads] = before.back() - linesBeforeStart;
    std::vector<std::size_t> recordAt(threads + 1, 0);
    for (std::size_t j = 1; j <= threads; ++j) recordAt[j] = recordAt[j - 1] + (lineOf[j] - lineOf[j - 1]) / 7 + 1;
    records.resize(recordAt[threads]);

    const LayoutFields fields(Layout::Version2);
    std::vector<StretchRead> stretches(threads);
    RunSideBySide(threads, [&](std::size_t j) {
        // Kept here while the stretch is read, not in `stretches`, whose neighbours other threads
        // write: cache lines they share would go back and forth between the processors.
        StretchRead stretch;
        const bool last = j + 1 == threads;
        CatalogReader reader(bytes.substr(firsts[j], firsts[j + 1] - firsts[j]));
        CatalogEntries::PackedRecord* const room = records.data() + recordAt[j];
        const std::size_t roomSize = recordAt[j + 1] - recordAt[j];
        std::size_t written = firsts[j];
        while (!reader.AtEnd()) {
            const std::size_t recordStart = firsts[j] + reader.Position();
            RecordLines recordLines;
            if (!ReadRecordLines(reader, fields, recordLines)) {
                stretch.invalid = true;
                break;
            }
            if ((!last && reader.RanOut()) || stretch.recordCount == roomSize) {
                stretch.stoppedEarly = true;
                stretch.stoppedAt = recordStart;
                break;
            }
            if (!PackRecord(recordLines, data.data(), written, room[stretch.recordCount])) {
                stretch.invalid = true;
                break;
            }
            ++stretch.recordCount;
        }
        stretch.textEnd = written;
        // No record's text: cleared, so that the texts hold no line breaks, even unused, and
        // given back where it fills whole pages (about a tenth of the file: the line ends and
        // the group numbers).
        if (!stretch.stoppedEarly) ClearUnusedBytes(data.data() + written, firsts[j + 1] - written);
        stretches[j] = stretch;
    });

    // The stretches up to the first that stopped early or at an invalid field, their records
    // moved together where one held fewer than its room.
    std::memset(data.data(), 0, start);
    unusedBytes = start;
    std::size_t kept = 0;
    bool readAll = true;
    std::optional<std::size_t> readOnFrom;
    textEnd = start;
    for (std::size_t j = 0; j < threads; ++j) {
        const StretchRead& stretch = stretches[j];
        if (kept != recordAt[j])
            std::memmove(records.data() + kept, records.data() + recordAt[j],
                         stretch.recordCount * sizeof(CatalogEntries::PackedRecord));
        kept += stretch.recordCount;
        unusedBytes += firsts[j] - textEnd;
        textEnd = stretch.textEnd;
        if (stretch.invalid) {
            readAll = false;
            break;
        }
        if (stretch.stoppedEarly) {
            readOnFrom = stretch.stoppedAt;
            break;
        }
    }
    records.resize(kept);
    if (readOnFrom) {
        if (!readAgain(*readOnFrom)) return std::nullopt;
        CatalogReader reader(bytes.substr(*readOnFrom));
        while (!reader.AtEnd()) {
            CatalogEntries::PackedRecord record;
            if (!ReadRecord(reader, fields, data.data(), textEnd, record)) {
                readAll = false;
                break;
            }
            records.push_back(record);
        }
        ClearUnusedBytes(data.data() + textEnd, size - textEnd);  // what these records left behind
    }
    return readAll;
}

// A text holding a line break would put every later line out of step: such a text is written as
// one line. Two memchr scans: find_first_of looks each character up in the set, many times slower.
bool HasLineBreak(std::string_view text) {
    return !text.empty() && (std::memchr(text.data(), '\n', text.size()) != nullptr ||
                             std::memchr(text.data(), '\r', text.size()) != nullptr);
}

// The lines of a stretch of records, copied into a buffer that keeps its size from one stretch to
// the next (cleared only when it grows): two appends a line cost more in their checks than in the
// copying of a name's few bytes.
class LineBuffer {
public:
    // A line's copy may write this many bytes past its end (see Line).
    static constexpr std::size_t Slack = 32;

    void Clear() { used_ = 0; }
    std::string_view Bytes() const { return std::string_view(bytes_.data(), used_); }
    // Room for `size` more bytes, made at once.
    void Reserve(std::size_t size) {
        if (bytes_.size() - used_ < size + Slack) bytes_.resize(used_ + size + Slack);
    }
    // The text and a line end. `readable` is how many bytes may be read from the text's start:
    // a short text is copied as one block of 16 or 32 bytes (a move or two, where a copy of its
    // own length is a call), the bytes past it written over by the next line.
    void Line(std::string_view text, std::size_t readable) {
        char* const at = Room(text.size());
        if (text.size() <= 16 && readable >= 16)
            std::memcpy(at, text.data(), 16);
        else if (text.size() <= 32 && readable >= 32)
            std::memcpy(at, text.data(), 32);
        else if (!text.empty())
            std::memcpy(at, text.data(), text.size());
        EndLine(at, text.size());
    }
    void Line(std::string_view text) {
        char* const at = Room(text.size());
        if (!text.empty()) std::memcpy(at, text.data(), text.size());
        EndLine(at, text.size());
    }

private:
    // Where a line of `size` bytes goes, with its line end and the slack after it.
    char* Room(std::size_t size) {
        if (bytes_.size() - used_ < size + kLineEnd.size() + Slack)
            bytes_.resize(std::max(bytes_.size() * 2, used_ + size + Slack + (std::size_t{64} << 10)));
        return bytes_.data() + used_;
    }
    void EndLine(char* at, std::size_t size) {
        std::memcpy(at + size, kLineEnd.data(), kLineEnd.size());
        used_ += size + kLineEnd.size();
    }

    std::string bytes_;
    std::size_t used_ = 0;
};

// The seven lines of each record from `from` to `to`.
void AppendRecordLines(LineBuffer& out, const CatalogEntries& entries, std::size_t from, std::size_t to) {
    const bool lineBreaksPossible = entries.MayHoldLineBreaks();
    const CatalogEntries::Reader records(entries);
    const char* const textEnd = records.TextEnd();
    // The texts stand back to back in the records' buffer; with seven line ends and a group index
    // each, the stretch's size is known before it is written (a text made one line is no longer).
    std::size_t size = 0;
    for (std::size_t i = from; i < to; ++i) {
        const std::string_view first = records.Text(i, 0);
        const std::string_view last = records.Text(i, CatalogEntries::FieldCount - 1);
        size += static_cast<std::size_t>(last.data() + last.size() - first.data()) + 7 * kLineEnd.size() + 11;
    }
    out.Reserve(size);
    char number[16];
    for (std::size_t i = from; i < to; ++i) {
        for (std::size_t field = 0; field < CatalogEntries::FieldCount; ++field) {
            const std::string_view text = records.Text(i, field);
            if (lineBreaksPossible && HasLineBreak(text))
                out.Line(SingleLine(text));
            else
                out.Line(text, static_cast<std::size_t>(textEnd - text.data()));
        }
        const auto [end, error] = std::to_chars(number, number + sizeof number, records.GroupIndexAt(i));
        out.Line(std::string_view(number, static_cast<std::size_t>(end - number)));
    }
}

// Waits for `ready`, spinning at first: the waits of a save's stretches are short (a stretch is
// formatted in a tenth of a millisecond), and a thread put to sleep can take a millisecond to
// wake. A long wait (a write held up by a slow disk) sleeps in short naps instead.
template <class Ready>
void SpinFor(const Ready& ready) {
    for (int spins = 0; !ready(); ++spins) {
        if (spins < 256) continue;
        if (spins < 4096)
            std::this_thread::yield();
        else
            std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
}

// The version-2 file of the groups and records, handed to `write` in pieces, in order, stopping at
// the first piece it refuses. The records are formatted in stretches of a few thousand, side by
// side on the shared threads, while one thread hands the stretches to `write` as they are done:
// the formatting and the writing overlap, and the saving thread formats any stretch no other has
// taken yet (so the save goes on, one stretch after another, where the threads are busy). Each
// stretch goes into one of a few buffers of about 256 KB that later stretches reuse while they
// are warm: one buffer of the whole file's size (13 MB for 100,000 entries) would be fresh memory
// on every save.
void FormatCatalog(const std::vector<std::string>& groups, const CatalogEntries& entries,
                   const std::function<bool(std::string_view)>& write) {
    LineBuffer head;
    head.Line(kHeader);
    head.Line(std::to_string(groups.size()));
    for (const std::string& g : groups) head.Line(HasLineBreak(g) ? SingleLine(g) : g);
    if (!write(head.Bytes())) return;

    constexpr std::size_t recordsEach = 2000;  // about 280 KB of a typical catalog
    const std::size_t count = entries.size();
    const std::size_t stretches = (count + recordsEach - 1) / recordsEach;
    if (stretches == 0) return;
    // Small catalogs are formatted by the saving thread alone: for a few stretches, handing them
    // from thread to thread costs more than it saves (10,000 entries: no faster, and slower when
    // a thread wakes late).
    const std::size_t formatters = std::min(stretches, ThreadsFor(count, 4 * recordsEach)) - 1;
    std::vector<LineBuffer> buffers(formatters + 1);
    const std::unique_ptr<std::atomic<bool>[]> ready = std::make_unique<std::atomic<bool>[]>(stretches);
    std::atomic<std::size_t> nextClaim{0};  // the first stretch no thread has taken
    std::atomic<std::size_t> written{0};    // the stretches handed to `write`
    std::atomic<bool> stop{false};          // `write` refused a piece, or a formatting failed
    std::exception_ptr failure;             // the first formatting that failed, taken by the saving thread
    std::mutex failureMutex;
    // Stretch k goes into buffer k % buffers.size(), free once stretch k - buffers.size() is written.
    const auto format = [&](std::size_t k) {
        try {
            LineBuffer& out = buffers[k % buffers.size()];
            out.Clear();
            AppendRecordLines(out, entries, k * recordsEach, std::min(count, (k + 1) * recordsEach));
        } catch (...) {
            const std::lock_guard<std::mutex> lock(failureMutex);
            if (!failure) failure = std::current_exception();
            stop = true;
        }
        ready[k].store(true, std::memory_order_release);
    };
    RunSideBySide(formatters + 1, [&](std::size_t piece) {
        if (piece != 0) {  // a formatter: the next stretch no one has taken, once its buffer is free
            for (;;) {
                const std::size_t k = nextClaim.fetch_add(1);
                if (k >= stretches) return;
                SpinFor([&] { return stop.load() || k < written.load(std::memory_order_acquire) + buffers.size(); });
                if (stop) {
                    ready[k].store(true, std::memory_order_release);
                    continue;
                }
                format(k);
            }
        }
        for (std::size_t k = 0; k < stretches; ++k) {  // the saving thread
            std::size_t unclaimed = k;
            if (nextClaim.compare_exchange_strong(unclaimed, k + 1))
                format(k);
            else
                SpinFor([&] { return ready[k].load(std::memory_order_acquire); });
            bool accepted = false;
            try {
                accepted = !stop && write(buffers[k % buffers.size()].Bytes());
            } catch (...) {
                stop = true;  // the formatters waiting for a buffer end too
                throw;
            }
            if (!accepted) {
                stop = true;
                return;
            }
            written.store(k + 1, std::memory_order_release);
        }
    });
    if (failure) std::rethrow_exception(failure);
}

// Line 1 as a text field, read without loading the rest of the file; empty when the file
// cannot be opened or read.
std::optional<std::string> ReadFirstLine(const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return std::nullopt;
    std::string head;
    char buffer[4096];
    for (;;) {
        const std::size_t got = std::fread(buffer, 1, sizeof buffer, file);
        head.append(buffer, got);
        if (got < sizeof buffer || std::memchr(buffer, '\n', got)) break;
    }
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed) return std::nullopt;
    return CatalogReader(head).ReadText();
}

}  // namespace

namespace {

// Reads the groups and entries of version-2 bytes into the catalog; `readWhole` tells whether the
// bytes are the whole file (a read error cut them short otherwise). With `digest`, the digest of
// the bytes is taken too, before they are packed.
CatalogReadResult ReadCatalogBytes(TextBytes&& data, bool readWhole, Catalog& catalog,
                                   std::uint64_t* digest = nullptr) {
    CatalogReader reader(data.view());
    reader.ReadText();  // the header; the version check has examined it
    if (digest) *digest = DigestOf(data.view());
    const std::optional<std::int32_t> groupCount = reader.ReadInteger();
    if (!groupCount) return CatalogReadResult::Partial;
    ReadGroups(reader, *groupCount, catalog.groups);
    // Seven lines a record: reserving them at once spares the copies of a growing vector.
    std::vector<CatalogEntries::PackedRecord> records;
    const std::string_view rest = data.view().substr(reader.Position());
    records.reserve(CountLineFeeds(rest.data(), rest.size()) / 7 + 1);
    std::size_t packedSize = 0;
    const bool readAll = ReadRecords(reader, data.data(), Layout::Version2, records, packedSize);
    // A read error cut the data short: the record being read then is dropped, what came before
    // it is kept, and the file must not be replaced.
    if (readAll && !readWhole && !records.empty()) records.pop_back();
    data.setSize(packedSize);
    // What the packing left behind (the line ends, the group numbers) and any room the read did
    // not fill: given back where it fills whole pages.
    ClearUnusedBytes(data.data() + packedSize, data.capacity() - packedSize);
    catalog.entries.AppendPacked(std::move(data), std::move(records));
    return readAll && readWhole ? CatalogReadResult::Complete : CatalogReadResult::Partial;
}

// A catalog file of several megabytes, read and parsed on several threads: the file's bytes read
// in pieces side by side, their LFs counted and digested side by side, then the records read side
// by side. Empty, with the catalog untouched, where this does not apply or the file changed while
// it was read: the regular read then reads it.
std::optional<CatalogReadResult> ReadLargeCatalog(const std::string& path, Catalog& catalog,
                                                  std::optional<CatalogStamp>& stamp, bool checkVersion) {
#ifdef _WIN32
    (void)path, (void)catalog, (void)stamp, (void)checkVersion;
    return std::nullopt;
#else
    constexpr std::size_t kLargeFile = std::size_t{4} << 20;
    const std::optional<FileStamp> before = StampOfFile(path);
    if (!before || before->size < kLargeFile || before->size > SIZE_MAX / 2) return std::nullopt;
    const auto size = static_cast<std::size_t>(before->size);
    const std::size_t threads = ThreadsFor(size, std::size_t{1} << 20);
    if (threads < 2) return std::nullopt;
    struct FileCloser {
        int file;
        ~FileCloser() { ::close(file); }
    } const file{::open(path.c_str(), O_RDONLY | O_CLOEXEC)};
    if (file.file < 0) return std::nullopt;
    // Reads the file's bytes from `from` to its end into `data` again, in pieces side by side;
    // false when they are not all there, or not of the same file.
    TextBytes data;
    const auto readBytes = [&](std::size_t from) {
        const std::size_t pieces = ThreadsFor(size - from, std::size_t{1} << 20);
        std::vector<char> pieceRead(pieces, 0);
        RunSideBySide(pieces, [&](std::size_t j) {
            std::size_t at = from + (size - from) / pieces * j;
            const std::size_t to = j + 1 == pieces ? size : from + (size - from) / pieces * (j + 1);
            while (at < to) {
                const ssize_t got = ::pread(file.file, data.data() + at, to - at, static_cast<off_t>(at));
                if (got < 0 && errno == EINTR) continue;
                if (got <= 0) break;
                at += static_cast<std::size_t>(got);
            }
            pieceRead[j] = at == to;
        });
        char beyond = 0;
        return std::find(pieceRead.begin(), pieceRead.end(), 0) == pieceRead.end() &&
               ::pread(file.file, &beyond, 1, static_cast<off_t>(size)) == 0 && StampOfFile(path) == before;
    };
    try {
        // The buffer is not cleared: the pieces read side by side touch its pages first, each its
        // own.
        data = TextBytes::Unset(size);
        data.setSize(size);
        if (!readBytes(0)) return std::nullopt;
    } catch (const std::exception&) {  // too large to hold here: the regular read decides
        return std::nullopt;
    }

    constexpr std::size_t block = ContentDigest::kBlock;
    const std::string_view bytes = data.view();
    const std::size_t blocks = (size + block - 1) / block;
    std::vector<std::uint64_t> digests(blocks);
    std::vector<std::size_t> lineFeeds(blocks);
    RunSideBySide(threads, [&](std::size_t j) {
        for (auto [b, to] = PieceOf(blocks, threads, j); b < to; ++b) {
            const std::string_view piece = bytes.substr(b * block, block);
            digests[b] = ContentDigest::BlockDigest(piece);
            lineFeeds[b] = CountLineFeeds(piece.data(), piece.size());
        }
    });
    stamp = CatalogStamp{*before, ContentDigest::Combine(digests.data(), blocks, size)};

    CatalogReader reader(bytes);
    const std::string firstLine = reader.ReadText();
    if (checkVersion && !IsVersion2Header(firstLine))
        return CatalogReadResult::Partial;
    const std::optional<std::int32_t> groupCount = reader.ReadInteger();
    if (!groupCount) return CatalogReadResult::Partial;
    std::vector<std::string> groups;
    ReadGroups(reader, *groupCount, groups);
    std::vector<CatalogEntries::PackedRecord> records;
    std::size_t textEnd = 0;
    std::size_t unusedBytes = 0;
    std::optional<bool> readAll;
    if (size - reader.Position() >= threads * block) {
        readAll = ReadRecordsSideBySide(data, reader.Position(), threads, lineFeeds, records, textEnd, unusedBytes,
                                        readBytes);
        if (!readAll) {
            stamp.reset();
            return std::nullopt;
        }
    } else {  // the groups took most of the file: what is left is read here
        readAll = ReadRecords(reader, data.data(), Layout::Version2, records, textEnd);
    }
    data.setSize(textEnd);
    catalog.groups = std::move(groups);
    catalog.entries.AppendPacked(std::move(data), std::move(records), unusedBytes);
    return *readAll ? CatalogReadResult::Complete : CatalogReadResult::Partial;
#endif
}

}  // namespace

CatalogReadResult ReadCatalog(const std::string& path, Catalog& catalog) {
    std::optional<CatalogStamp> stamp;
    if (const std::optional<CatalogReadResult> large = ReadLargeCatalog(path, catalog, stamp, false)) return *large;
    TextBytes data;
    std::error_code ec;
    bool opened = false;
    const bool readWhole = ReadFileBytes(path, data, ec, opened);
    if (!opened) return CatalogReadResult::NotOpened;
    return ReadCatalogBytes(std::move(data), readWhole, catalog);
}

namespace {

// The file's bytes, and which file it was when it stayed the same file while it was read.
bool ReadUnchangedBytes(const std::string& path, TextBytes& data, bool& readWhole,
                        std::optional<FileStamp>& unchanged) {
    unchanged.reset();
    const std::optional<FileStamp> before = StampOfFile(path);
    std::error_code ec;
    bool opened = false;
    readWhole = ReadFileBytes(path, data, ec, opened);
    if (!opened) return false;
    if (before && StampOfFile(path) == before) unchanged = before;
    return true;
}

}  // namespace

CatalogReadResult ReadCatalog(const std::string& path, Catalog& catalog, std::optional<CatalogStamp>& stamp) {
    stamp.reset();
    if (const std::optional<CatalogReadResult> large = ReadLargeCatalog(path, catalog, stamp, false)) return *large;
    TextBytes data;
    bool readWhole = false;
    std::optional<FileStamp> file;
    if (!ReadUnchangedBytes(path, data, readWhole, file)) return CatalogReadResult::NotOpened;
    std::uint64_t digest = 0;
    const CatalogReadResult read = ReadCatalogBytes(std::move(data), readWhole, catalog, file ? &digest : nullptr);
    if (file) stamp = CatalogStamp{*file, digest};
    return read;
}

CatalogReadResult ReadCatalogAgain(const std::string& path, Catalog& catalog, std::optional<CatalogStamp>& stamp) {
    stamp.reset();
    if (const std::optional<CatalogReadResult> large = ReadLargeCatalog(path, catalog, stamp, true)) return *large;
    TextBytes data;
    bool readWhole = false;
    std::optional<FileStamp> file;
    if (!ReadUnchangedBytes(path, data, readWhole, file)) return CatalogReadResult::NotOpened;
    // Only a first line that the version check passes as version 2 unchanged is taken.
    const std::string firstLine = CatalogReader(data.view().substr(0, data.view().find('\n'))).ReadText();
    if (!IsVersion2Header(firstLine)) {
        if (file) stamp = CatalogStamp{*file, DigestOf(data.view())};
        return CatalogReadResult::Partial;
    }
    std::uint64_t digest = 0;
    const CatalogReadResult read = ReadCatalogBytes(std::move(data), readWhole, catalog, file ? &digest : nullptr);
    if (file) stamp = CatalogStamp{*file, digest};
    return read;
}

bool WriteCatalog(const std::string& path, const Catalog& catalog) {
    std::error_code ignored;
    return ReplaceFileContent(
        path, [&catalog](const auto& write) { FormatCatalog(catalog.groups, catalog.entries, write); }, ignored);
}

bool WriteCatalog(const std::string& path, const Catalog& catalog, std::error_code& ec,
                  std::optional<CatalogStamp>& stamp) {
    stamp.reset();
    ContentDigest digest;
    const bool written = ReplaceFileContent(
        path,
        [&catalog, &digest](const auto& write) {
            FormatCatalog(catalog.groups, catalog.entries, [&write, &digest](std::string_view piece) {
                digest.Add(piece);
                return write(piece);
            });
        },
        ec);
    if (!written) return false;
    if (const std::optional<FileStamp> file = StampOfFile(path)) stamp = CatalogStamp{*file, digest.Value()};
    return true;
}

bool CheckCatalogVersion(const std::string& path, MessageSink& messages) {
    const auto readFailed = [&messages](const std::string& why) {
        messages.ShowMessage(MessageKind::Error, FormatText(Texts::Tr(Texts::ErrorReadingDatabase), {why}));
        return false;
    };
    const auto invalidFormat = [&messages] {
        messages.ShowMessage(MessageKind::Error, Texts::Tr(Texts::InvalidDatabaseFormat));
        return false;
    };

    // Version 2 is told by line 1 alone; only the old versions need the whole file here.
    if (const std::optional<std::string> line = ReadFirstLine(path);
        line && IsVersion2Header(*line))
        return true;

    std::string data;
    std::error_code ec;
    bool opened = false;
    if (!ReadFileBytes(path, data, ec, opened)) return readFailed(errorText(ec));

    CatalogReader reader(data);
    const std::string firstLine = reader.ReadText();

    int oldVersion = 0;
    std::int32_t groupCount = 0;
    Layout layout = Layout::Version0;
    if (std::string_view(firstLine).substr(0, kHeaderPrefix.size()) == kHeaderPrefix) {
        const std::optional<std::int32_t> version =
            ParseInteger(std::string_view(firstLine).substr(kHeaderPrefix.size()));
        if (!version || (*version != 1 && *version != 2)) return invalidFormat();
        if (*version == 2) return true;
        oldVersion = 1;
        layout = Layout::Version1;
        const std::optional<std::int32_t> count = reader.ReadInteger();
        if (!count) return readFailed(Texts::Tr(Texts::InvalidNumericInput));
        groupCount = *count;
    } else {
        const std::optional<std::int32_t> count = ParseInteger(firstLine);
        if (!count) return invalidFormat();
        groupCount = *count;
    }

    std::vector<std::string> groups;
    std::vector<CatalogEntries::PackedRecord> records;
    std::size_t packedSize = 0;
    if (!ReadGroupsAndEntries(reader, data, groupCount, layout, groups, records, packedSize))
        return readFailed(Texts::Tr(Texts::InvalidNumericInput));
    data.resize(packedSize);
    CatalogEntries entries;
    entries.AppendPacked(std::move(data), std::move(records));

    std::error_code writeError;
    if (!ReplaceFileContent(path, [&](const auto& write) { FormatCatalog(groups, entries, write); }, writeError)) {
        messages.ShowMessage(MessageKind::Error, FormatText(Texts::Tr(Texts::ErrorWritingDatabase), {errorText(writeError)}));
        return false;
    }
    messages.ShowMessage(MessageKind::Information,
                         FormatText(Texts::Tr(Texts::DatabaseUpdated), {std::to_string(oldVersion), "2"}));
    return true;
}
