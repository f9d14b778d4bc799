#include "core/CatalogFile.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <string_view>
#include <system_error>
#include <vector>

#include "core/CatalogReader.h"
#include "core/ResStrs.h"
#include "core/TextUtil.h"

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kHeaderPrefix = "Quorvane-";
constexpr std::string_view kHeader = "Quorvane-2";
constexpr std::string_view kLineEnd = "\r\n";

enum class Layout { Version0, Version1, Version2 };

std::string ErrorText(const std::error_code& ec) {
    if (ec == std::errc::permission_denied || ec == std::errc::operation_not_permitted ||
        ec == std::errc::read_only_file_system)
        return ResStrs::FileAccessDenied;
    return ec.message();
}

// The C library's last error; a general input/output error when it left none.
std::error_code LastError() {
    const int error = errno;
    return error != 0 ? std::error_code(error, std::generic_category()) : std::make_error_code(std::errc::io_error);
}

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

// Reads the whole file in one go. On a read error `data` holds what was read before it.
bool ReadWholeFile(const std::string& path, std::string& data, std::error_code& ec, bool& opened) {
    data.clear();
    opened = false;
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
    if (!file) {
        ec = LastError();
        return false;
    }
    opened = true;

    std::error_code sizeError;
    const auto size = fs::file_size(path, sizeError);
    if (!sizeError) data.reserve(static_cast<std::size_t>(size));

    char buffer[1 << 16];
    for (;;) {
        const std::size_t got = std::fread(buffer, 1, sizeof buffer, file.get());
        data.append(buffer, got);
        if (got < sizeof buffer) break;
    }
    if (std::ferror(file.get())) {
        ec = LastError();
        return false;
    }
    return true;
}

// Reads the group names and the records that follow the group count. False when an integer field
// is invalid; the record being read is then dropped.
bool ReadGroupsAndEntries(CatalogReader& reader, std::int32_t groupCount, Layout layout,
                          std::vector<std::string>& groups, std::vector<TAppEntry>& entries) {
    // A count beyond the lines present would otherwise add empty names by the billion; names past
    // the end of the file are not taken.
    for (std::int32_t i = 0; i < groupCount && !reader.AtEnd(); ++i) groups.push_back(reader.ReadText());

    while (!reader.AtEnd()) {
        TAppEntry entry;
        entry.Name = reader.ReadText();
        entry.PathToExecutable = reader.ReadText();
        if (layout != Layout::Version0) entry.Parameters = reader.ReadText();
        entry.PathToIcon = reader.ReadText();
        if (layout == Layout::Version2) entry.UserManual = reader.ReadText();
        entry.Description = reader.ReadText();
        const std::optional<std::int32_t> groupIndex = reader.ReadInteger();
        if (!groupIndex) return false;
        entry.GroupIndex = *groupIndex;
        entries.push_back(std::move(entry));
    }
    return true;
}

std::string FormatCatalog(const std::vector<std::string>& groups, const std::vector<TAppEntry>& entries) {
    std::size_t size = 64;
    for (const std::string& g : groups) size += g.size() + 2;
    for (const TAppEntry& e : entries)
        size += e.Name.size() + e.PathToExecutable.size() + e.Parameters.size() + e.PathToIcon.size() +
                e.UserManual.size() + e.Description.size() + 7 * 2 + 11;

    std::string out;
    out.reserve(size);
    const auto line = [&out](std::string_view text) {
        out.append(text);
        out.append(kLineEnd);
    };
    line(kHeader);
    line(std::to_string(groups.size()));
    for (const std::string& g : groups) line(g);
    for (const TAppEntry& e : entries) {
        line(e.Name);
        line(e.PathToExecutable);
        line(e.Parameters);
        line(e.PathToIcon);
        line(e.UserManual);
        line(e.Description);
        line(std::to_string(e.GroupIndex));
    }
    return out;
}

bool IsReadOnlyFile(const fs::path& path) {
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    if (ec || !fs::exists(status)) return false;
    return (status.permissions() & fs::perms::owner_write) == fs::perms::none;
}

// Creates a new file of a unique name beside the target; exclusive, so nothing else is overwritten.
std::FILE* CreateTempBeside(const fs::path& target, fs::path& tempPath, std::error_code& ec) {
    std::random_device seed;
    std::mt19937 random(seed());
    for (int attempt = 0; attempt < 100; ++attempt) {
        fs::path candidate = target;
        candidate += ".tmp-" + HexUpper(static_cast<std::uint32_t>(random()));
        if (std::FILE* f = std::fopen(candidate.string().c_str(), "wbx")) {
            tempPath = candidate;
            return f;
        }
        ec = LastError();
        if (ec != std::errc::file_exists) return nullptr;
    }
    return nullptr;
}

bool FlushToDisk(std::FILE* f) {
    if (std::fflush(f) != 0) return false;
#ifdef _WIN32
    return _commit(_fileno(f)) == 0;
#else
    return fsync(fileno(f)) == 0;
#endif
}

// Puts `content` in place of the file at `path` without ever leaving a half-written file there:
// a new file is written and synced beside it and renamed over it. A read-only file is left alone.
bool ReplaceFile(const std::string& path, std::string_view content, std::string& errorText) {
    fs::path target(path);
    std::error_code ec;
    // Replace the file a link points to, not the link.
    if (fs::is_symlink(target, ec)) {
        fs::path resolved = fs::weakly_canonical(target, ec);
        if (ec) {
            errorText = ErrorText(ec);
            return false;
        }
        target = resolved;
    }

    if (IsReadOnlyFile(target)) {
        errorText = ResStrs::FileAccessDenied;
        return false;
    }

    ec.clear();
    fs::path tempPath;
    std::FILE* file = CreateTempBeside(target, tempPath, ec);
    if (!file) {
        errorText = ErrorText(ec ? ec : std::make_error_code(std::errc::file_exists));  // names all taken
        return false;
    }

    // The new file takes over the old one's permissions before any content goes in.
    std::error_code permissionError;
    const fs::file_status old = fs::status(target, permissionError);
    if (!permissionError && fs::exists(old)) fs::permissions(tempPath, old.permissions(), permissionError);

    bool ok = std::fwrite(content.data(), 1, content.size(), file) == content.size() && FlushToDisk(file);
    if (!ok) ec = LastError();
    if (std::fclose(file) != 0) {
        if (ok) ec = LastError();
        ok = false;
    }

    if (ok) fs::rename(tempPath, target, ec);
    if (!ok || ec) {
        std::error_code ignored;
        fs::remove(tempPath, ignored);
        errorText = ErrorText(ec);
        return false;
    }
    return true;
}

}  // namespace

CatalogReadResult ReadCatalog(const std::string& path, Catalog& catalog) {
    std::string data;
    std::error_code ec;
    bool opened = false;
    const bool readWhole = ReadWholeFile(path, data, ec, opened);
    if (!opened) return CatalogReadResult::NotOpened;

    CatalogReader reader(data);
    reader.ReadText();  // the header; the version check has examined it
    const std::optional<std::int32_t> groupCount = reader.ReadInteger();
    if (!groupCount) return CatalogReadResult::Partial;
    if (!ReadGroupsAndEntries(reader, *groupCount, Layout::Version2, catalog.Groups, catalog.Entries))
        return CatalogReadResult::Partial;
    // A read error cut the data short: what was read is kept, but the file must not be replaced.
    return readWhole ? CatalogReadResult::Complete : CatalogReadResult::Partial;
}

bool WriteCatalog(const std::string& path, const Catalog& catalog) {
    std::string ignored;
    return ReplaceFile(path, FormatCatalog(catalog.Groups, catalog.Entries), ignored);
}

bool CheckCatalogVersion(const std::string& path, MessageSink& messages) {
    const auto readFailed = [&messages](const std::string& why) {
        messages.ShowMessage(MessageKind::Error, FormatText(ResStrs::ErrorReadingDatabase, {why}));
        return false;
    };
    const auto invalidFormat = [&messages] {
        messages.ShowMessage(MessageKind::Error, ResStrs::InvalidDatabaseFormat);
        return false;
    };

    std::string data;
    std::error_code ec;
    bool opened = false;
    if (!ReadWholeFile(path, data, ec, opened)) return readFailed(ErrorText(ec));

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
        if (!count) return readFailed(ResStrs::InvalidNumericInput);
        groupCount = *count;
    } else {
        const std::optional<std::int32_t> count = ParseInteger(firstLine);
        if (!count) return invalidFormat();
        groupCount = *count;
    }

    std::vector<std::string> groups;
    std::vector<TAppEntry> entries;
    if (!ReadGroupsAndEntries(reader, groupCount, layout, groups, entries))
        return readFailed(ResStrs::InvalidNumericInput);

    std::string writeError;
    if (!ReplaceFile(path, FormatCatalog(groups, entries), writeError)) {
        messages.ShowMessage(MessageKind::Error, FormatText(ResStrs::ErrorWritingDatabase, {writeError}));
        return false;
    }
    messages.ShowMessage(MessageKind::Information,
                         FormatText(ResStrs::DatabaseUpdated, {std::to_string(oldVersion), "2"}));
    return true;
}
