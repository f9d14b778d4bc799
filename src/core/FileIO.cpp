#include "core/FileIO.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <memory>
#include <random>
#include <vector>

#include "core/TextUtil.h"

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <io.h>
#include <windows.h>
#else
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace {

// The C library's last error; a general input/output error when it left none.
std::error_code LastError() {
    const int error = errno;
    return error != 0 ? std::error_code(error, std::generic_category()) : std::make_error_code(std::errc::io_error);
}

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

bool IsReadOnlyPath(const fs::path& path) {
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

// The errors of a folder that refuses a new file while its existing files may still be writable.
bool IsFolderRefusal(const std::error_code& ec) {
    return ec == std::errc::permission_denied || ec == std::errc::operation_not_permitted;
}

bool FlushToDisk(std::FILE* f) {
    if (std::fflush(f) != 0) return false;
#ifdef _WIN32
    return _commit(_fileno(f)) == 0;
#else
    return fsync(fileno(f)) == 0;
#endif
}

// Writes every piece of the content to the file; false as soon as one is not written whole.
bool WritePieces(std::FILE* file, const ContentPieces& content) {
    bool written = true;
    content([file, &written](std::string_view piece) {
        written = std::fwrite(piece.data(), 1, piece.size(), file) == piece.size();
        return written;
    });
    return written;
}

// Writes straight into an existing file: a special file, or a regular file in a folder where no
// new file can be made. `sync` puts a regular file's bytes on the disk before returning.
bool WriteInPlace(const fs::path& target, const ContentPieces& content, bool sync, std::error_code& ec) {
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(target.string().c_str(), "wb"));
    if (!file) {
        ec = LastError();
        return false;
    }
    errno = 0;
    const bool written = WritePieces(file.get(), content) &&
                         (sync ? FlushToDisk(file.get()) : std::fflush(file.get()) == 0);
    if (!written) ec = LastError();
    const bool closed = std::fclose(file.release()) == 0;
    if (written && !closed) ec = LastError();
    return written && closed;
}

}  // namespace

std::optional<std::string> PathText(const std::filesystem::path& path) {
#ifdef _WIN32
    // The library either throws on a character the code page lacks or puts a stand-in in its
    // place; a text that does not lead back to the same path names another file or none.
    try {
        std::string text = path.string();
        if (fs::path(text).native() != path.native()) return std::nullopt;
        return text;
    } catch (const std::system_error&) {
        return std::nullopt;
    }
#else
    return path.string();
#endif
}

std::optional<std::filesystem::path> TextPath(const std::string& text) {
#ifdef _WIN32
    try {
        return fs::path(text);
    } catch (const std::system_error&) {
        return std::nullopt;
    }
#else
    return fs::path(text);
#endif
}

namespace {

// Reads the whole file into a buffer: room(size) makes it `size` bytes long, keeping what it
// holds, and gives its bytes; keep(size) cuts it to the bytes read.
template <class Room, class Keep>
bool ReadFileInto(const std::string& path, std::error_code& ec, bool& opened, const Room& room, const Keep& keep) {
    opened = false;
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
    if (!file) {
        ec = LastError();
        return false;
    }
    opened = true;

    try {
        // Read straight into the string: the size the file has now, then in steps while it grows
        // or when its size is unknown (a pipe or a device).
        std::error_code sizeError;
        const auto size = fs::file_size(path, sizeError);
        std::size_t step = sizeError ? std::size_t{1} << 16 : static_cast<std::size_t>(size) + 1;
        for (std::size_t had = 0;;) {
            char* const bytes = room(had + step);
            const std::size_t got = std::fread(bytes + had, 1, step, file.get());
            had += got;
            keep(had);
            if (got < step) break;
            step = std::size_t{1} << 16;
        }
    } catch (const std::exception&) {  // too large to hold: a read error, not the end of the program
        ec = std::make_error_code(std::errc::not_enough_memory);
        return false;
    }
    if (std::ferror(file.get())) {
        ec = LastError();
        return false;
    }
    return true;
}

}  // namespace

bool ReadFileBytes(const std::string& path, std::string& data, std::error_code& ec, bool& opened) {
    data.clear();
    const auto room = [&data](std::size_t size) {
        if (data.capacity() < size) data.reserve(size);
        data.resize(size);
        return data.data();
    };
    return ReadFileInto(path, ec, opened, room, [&data](std::size_t size) { data.resize(size); });
}

bool ReadFileBytes(const std::string& path, TextBytes& data, std::error_code& ec, bool& opened) {
    data = TextBytes();
    const auto room = [&data](std::size_t size) {
        if (data.capacity() < size) data.reserve(data.capacity() == 0 ? size : std::max(size, data.capacity() * 2));
        return data.data();
    };
    return ReadFileInto(path, ec, opened, room, [&data](std::size_t size) { data.setSize(size); });
}

bool IsReadOnlyFile(const std::string& path) { return IsReadOnlyPath(fs::path(path)); }

std::optional<FileStamp> StampOfFile(const std::string& path) {
    FileStamp stamp;
#ifdef _WIN32
    // Opened for its attributes only, so that neither readers nor writers of the file are kept out.
    const HANDLE handle = ::CreateFileA(path.c_str(), FILE_READ_ATTRIBUTES,
                                       FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                       FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return std::nullopt;  // also a folder: it needs backup semantics
    BY_HANDLE_FILE_INFORMATION info{};
    const BOOL known = ::GetFileInformationByHandle(handle, &info);
    const DWORD type = ::GetFileType(handle);
    ::CloseHandle(handle);
    if (!known || type != FILE_TYPE_DISK || (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) return std::nullopt;
    stamp.device = static_cast<std::uint64_t>(info.dwVolumeSerialNumber);
    stamp.file = (static_cast<std::uint64_t>(info.nFileIndexHigh) << 32) | info.nFileIndexLow;
    stamp.size = (static_cast<std::uint64_t>(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
    // In the system's own steps of 100 nanoseconds.
    stamp.modified = static_cast<std::int64_t>((static_cast<std::uint64_t>(info.ftLastWriteTime.dwHighDateTime) << 32) |
                                               info.ftLastWriteTime.dwLowDateTime);
#else
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
    stamp.device = static_cast<std::uint64_t>(status.st_dev);
    stamp.file = static_cast<std::uint64_t>(status.st_ino);
    stamp.size = static_cast<std::uint64_t>(status.st_size);
    stamp.modified = static_cast<std::int64_t>(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec;
#endif
    return stamp;
}

bool ReplaceFileContent(const std::string& path, std::string_view content, std::error_code& ec) {
    return ReplaceFileContent(path, [content](const auto& write) { write(content); }, ec);
}

bool ReplaceFileContent(const std::string& path, const ContentPieces& content, std::error_code& ec) {
    fs::path target(path);
    ec.clear();
    // Replace the file a link points to, not the link.
    if (fs::is_symlink(target, ec)) {
        fs::path resolved = fs::weakly_canonical(target, ec);
        if (ec) return false;
        target = resolved;
    }

    if (IsReadOnlyPath(target)) {
        ec = std::make_error_code(std::errc::permission_denied);
        return false;
    }

    // Only a regular file is ever replaced: a folder is refused, and a device or pipe is written
    // to as it is (renaming over it would put a plain file in its place).
    ec.clear();
    const fs::file_status status = fs::status(target, ec);
    ec.clear();
    if (fs::is_directory(status)) {
        ec = std::make_error_code(std::errc::is_a_directory);
        return false;
    }
    if (fs::exists(status) && !fs::is_regular_file(status)) return WriteInPlace(target, content, false, ec);

    fs::path tempPath;
    std::FILE* file = CreateTempBeside(target, tempPath, ec);
    if (!file) {
        // A folder that lets its files be written but takes no new names (a shared install, an
        // immutable folder): the file itself is rewritten, which is all that can be done there.
        if (fs::is_regular_file(status) && IsFolderRefusal(ec)) return WriteInPlace(target, content, true, ec);
        if (!ec) ec = std::make_error_code(std::errc::file_exists);  // every name taken
        return false;
    }

    // The new file takes over the old one's permissions before any content goes in.
    std::error_code permissionError;
    const fs::file_status old = fs::status(target, permissionError);
    if (!permissionError && fs::exists(old)) fs::permissions(tempPath, old.permissions(), permissionError);

    bool ok = WritePieces(file, content) && FlushToDisk(file);
    if (!ok) ec = LastError();
    if (std::fclose(file) != 0) {
        if (ok) ec = LastError();
        ok = false;
    }

    if (ok) fs::rename(tempPath, target, ec);
    if (!ok || ec) {
        std::error_code ignored;
        fs::remove(tempPath, ignored);
        if (!ec) ec = std::make_error_code(std::errc::io_error);
        return false;
    }
    return true;
}

void RemoveLeftoverReplacements(const std::string& path) {
    std::error_code ec;
    std::optional<fs::path> target = TextPath(path);
    if (!target) return;
    if (fs::is_symlink(*target, ec)) {  // replacements are made beside the file a link names
        fs::path resolved = fs::weakly_canonical(*target, ec);
        if (ec) return;
        target = resolved;
    }
    const std::optional<std::string> fileName = PathText(target->filename());
    if (!fileName) return;
    const std::string prefix = *fileName + ".tmp-";
    fs::path folder = target->parent_path();
    if (folder.empty()) folder = ".";
    const auto isLeftover = [&prefix](const std::string& name) {
        if (name.size() <= prefix.size() || name.size() > prefix.size() + 8 || name.compare(0, prefix.size(), prefix) != 0)
            return false;
        return std::all_of(name.begin() + static_cast<std::ptrdiff_t>(prefix.size()), name.end(),
                           [](char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'); });
    };
    std::vector<fs::path> leftovers;
    for (fs::directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec), end;
         !ec && it != end; it.increment(ec)) {
        const std::optional<std::string> name = PathText(it->path().filename());
        if (!name || !isLeftover(*name)) continue;
        std::error_code statusError;  // a file gone since it was listed, a link that leads nowhere
        if (it->is_symlink(statusError) || statusError || !it->is_regular_file(statusError) || statusError) continue;
        leftovers.push_back(it->path());
    }
    for (const fs::path& leftover : leftovers) fs::remove(leftover, ec);
}
