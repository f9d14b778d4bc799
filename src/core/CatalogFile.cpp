#include "core/CatalogFile.h"

#include <algorithm>
#include <charconv>
#include <functional>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string_view>
#include <system_error>
#include <vector>

#include "core/CatalogReader.h"
#include "core/FileIO.h"
#include "core/HugePages.h"
#include "core/Texts.h"
#include "core/TextUtil.h"

namespace {

constexpr std::string_view kHeaderPrefix = "Quorvane-";
constexpr std::string_view kHeader = "Quorvane-2";
constexpr std::string_view kLineEnd = "\r\n";

enum class Layout { Version0, Version1, Version2 };

std::string errorText(const std::error_code& ec) {
    if (ec == std::errc::permission_denied || ec == std::errc::operation_not_permitted ||
        ec == std::errc::read_only_file_system)
        return Texts::FileAccessDenied;
    return ec.message();
}

// Reads the group names and the records that follow the group count. The records' texts are
// packed into the front of `data`, which the reader reads (packing never overtakes reading), and
// `packedSize` is how much of it they fill. False when an integer field is invalid; the record
// being read is then dropped and those before it are kept.
bool ReadGroupsAndEntries(CatalogReader& reader, std::string& data, std::int32_t groupCount, Layout layout,
                          std::vector<std::string>& groups, std::vector<CatalogEntries::PackedRecord>& records,
                          std::size_t& packedSize) {
    // A count beyond the lines present would otherwise add empty names by the billion; names past
    // the end of the file are not taken.
    for (std::int32_t i = 0; i < groupCount && !reader.AtEnd(); ++i) groups.push_back(reader.ReadText());

    // Which of the six texts the layout holds, in file order; the others stay empty.
    const bool present[CatalogEntries::FieldCount] = {
        true, true, layout != Layout::Version0, true, layout == Layout::Version2, true};
    char* const packed = data.data();
    std::size_t written = 0;
    while (!reader.AtEnd()) {
        CatalogEntries::PackedRecord record;
        record.start = written;
        std::size_t end = written;
        for (std::size_t f = 0; f < CatalogEntries::FieldCount; ++f) {
            if (present[f]) end += reader.MoveTextTo(packed + end);
            // A record's texts are measured in 32 bits; no real record comes near that.
            if (end - written > UINT32_MAX) return false;
            record.ends[f] = static_cast<std::uint32_t>(end - written);
        }
        const std::optional<std::int32_t> groupIndex = reader.ReadInteger();
        if (!groupIndex) return false;
        record.groupIndex = *groupIndex;
        records.push_back(record);
        written = end;
        packedSize = written;
    }
    return true;
}

// The version-2 file of the groups and records, handed to `write` in pieces of about 256 KB: a
// buffer that small is reused while it is warm, where one of the whole file's size (13 MB for
// 100,000 entries) would be fresh memory on every save.
void FormatCatalog(const std::vector<std::string>& groups, const CatalogEntries& entries,
                   const std::function<bool(std::string_view)>& write) {
    constexpr std::size_t pieceSize = std::size_t{256} << 10;
    std::string out;
    out.reserve(pieceSize + 4096);
    bool writing = true;
    const auto handOver = [&] {
        if (writing && !out.empty()) writing = write(out);
        out.clear();
    };
    // A text holding a line break would put every later line out of step. Two memchr scans:
    // find_first_of looks each character up in the set, many times slower.
    const auto hasLineBreak = [](std::string_view text) {
        return !text.empty() && (std::memchr(text.data(), '\n', text.size()) != nullptr ||
                                 std::memchr(text.data(), '\r', text.size()) != nullptr);
    };
    const auto line = [&](std::string_view text, bool plain) {
        if (plain)
            out.append(text);
        else
            out.append(SingleLine(text));
        out.append(kLineEnd);
        if (out.size() >= pieceSize) handOver();
    };
    line(kHeader, true);
    line(std::to_string(groups.size()), true);
    for (const std::string& g : groups) line(g, !hasLineBreak(g));
    char number[16];
    const bool lineBreaksPossible = entries.MayHoldLineBreaks();
    for (std::size_t i = 0; i < entries.size() && writing; ++i) {
        const CatalogEntryView e = entries.View(i);
        const auto field = [&](std::string_view text) { line(text, !lineBreaksPossible || !hasLineBreak(text)); };
        field(e.name);
        field(e.pathToExecutable);
        field(e.parameters);
        field(e.pathToIcon);
        field(e.userManual);
        field(e.description);
        const auto [end, error] = std::to_chars(number, number + sizeof number, e.groupIndex);
        line(std::string_view(number, static_cast<std::size_t>(end - number)), true);
    }
    handOver();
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
// bytes are the whole file (a read error cut them short otherwise).
CatalogReadResult ReadCatalogBytes(std::string&& data, bool readWhole, Catalog& catalog) {
    CatalogReader reader(data);
    reader.ReadText();  // the header; the version check has examined it
    const std::optional<std::int32_t> groupCount = reader.ReadInteger();
    if (!groupCount) return CatalogReadResult::Partial;
    // Seven lines a record: reserving them at once spares the copies of a growing vector.
    std::vector<CatalogEntries::PackedRecord> records;
    records.reserve(static_cast<std::size_t>(std::count(data.begin(), data.end(), '\n')) / 7 + 1);
    PreferHugePages(records.data(), records.capacity() * sizeof(CatalogEntries::PackedRecord));
    std::size_t packedSize = 0;
    const bool readAll = ReadGroupsAndEntries(reader, data, *groupCount, Layout::Version2, catalog.groups, records,
                                              packedSize);
    // A read error cut the data short: the record being read then is dropped, what came before
    // it is kept, and the file must not be replaced.
    if (readAll && !readWhole && !records.empty()) records.pop_back();
    data.resize(packedSize);
    catalog.entries.AppendPacked(std::move(data), std::move(records));
    return readAll && readWhole ? CatalogReadResult::Complete : CatalogReadResult::Partial;
}

}  // namespace

CatalogReadResult ReadCatalog(const std::string& path, Catalog& catalog) {
    std::string data;
    std::error_code ec;
    bool opened = false;
    const bool readWhole = ReadFileBytes(path, data, ec, opened);
    if (!opened) return CatalogReadResult::NotOpened;
    return ReadCatalogBytes(std::move(data), readWhole, catalog);
}

namespace {

// The file's bytes, with its stamp when it stayed the same file while it was read.
bool ReadStampedBytes(const std::string& path, std::string& data, bool& readWhole,
                      std::optional<CatalogStamp>& stamp) {
    stamp.reset();
    const std::optional<FileStamp> before = StampOfFile(path);
    std::error_code ec;
    bool opened = false;
    readWhole = ReadFileBytes(path, data, ec, opened);
    if (!opened) return false;
    if (before && StampOfFile(path) == before) stamp = CatalogStamp{*before, DigestOf(data)};
    return true;
}

}  // namespace

CatalogReadResult ReadCatalog(const std::string& path, Catalog& catalog, std::optional<CatalogStamp>& stamp) {
    std::string data;
    bool readWhole = false;
    if (!ReadStampedBytes(path, data, readWhole, stamp)) return CatalogReadResult::NotOpened;
    return ReadCatalogBytes(std::move(data), readWhole, catalog);
}

CatalogReadResult ReadCatalogAgain(const std::string& path, Catalog& catalog, std::optional<CatalogStamp>& stamp) {
    std::string data;
    bool readWhole = false;
    if (!ReadStampedBytes(path, data, readWhole, stamp)) return CatalogReadResult::NotOpened;
    // Only a first line that the version check passes as version 2 unchanged is taken.
    const std::string firstLine = CatalogReader(std::string_view(data).substr(0, data.find('\n'))).ReadText();
    if (std::string_view(firstLine).substr(0, kHeaderPrefix.size()) != kHeaderPrefix ||
        ParseInteger(std::string_view(firstLine).substr(kHeaderPrefix.size())) != 2)
        return CatalogReadResult::Partial;
    return ReadCatalogBytes(std::move(data), readWhole, catalog);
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
        messages.ShowMessage(MessageKind::Error, FormatText(Texts::ErrorReadingDatabase, {why}));
        return false;
    };
    const auto invalidFormat = [&messages] {
        messages.ShowMessage(MessageKind::Error, Texts::InvalidDatabaseFormat);
        return false;
    };

    // Version 2 is told by line 1 alone; only the old versions need the whole file here.
    if (const std::optional<std::string> line = ReadFirstLine(path);
        line && std::string_view(*line).substr(0, kHeaderPrefix.size()) == kHeaderPrefix &&
        ParseInteger(std::string_view(*line).substr(kHeaderPrefix.size())) == 2)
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
        if (!count) return readFailed(Texts::InvalidNumericInput);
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
        return readFailed(Texts::InvalidNumericInput);
    data.resize(packedSize);
    CatalogEntries entries;
    entries.AppendPacked(std::move(data), std::move(records));

    std::error_code writeError;
    if (!ReplaceFileContent(path, [&](const auto& write) { FormatCatalog(groups, entries, write); }, writeError)) {
        messages.ShowMessage(MessageKind::Error, FormatText(Texts::ErrorWritingDatabase, {errorText(writeError)}));
        return false;
    }
    messages.ShowMessage(MessageKind::Information,
                         FormatText(Texts::DatabaseUpdated, {std::to_string(oldVersion), "2"}));
    return true;
}
