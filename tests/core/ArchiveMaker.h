// Archives made by the tests and benchmarks with libarchive's writer: any format it writes, any
// entry (hostile names, links, devices), plus a hand-made ZIP whose names are raw bytes without
// the UTF-8 flag, as DOS tools wrote them.
#pragma once

#include <archive.h>
#include <archive_entry.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace archive_test {

// An aggregate filled by position: a file needs just name and content, as type and target have
// defaults. Changing the order of the members breaks the lists that the tests write.
struct Item {
    std::string name;             // the path as stored, raw bytes
    std::string content;          // a file's bytes
    enum Type { File, Folder, Link, HardLink, Device } type = File;
    std::string target = {};      // Link, HardLink
};

// "zip", "7z", "tar.gz", "tar.xz", "tar"; `options` as archive_write_set_options takes them.
inline void WriteArchive(const std::filesystem::path& path, const std::string& format, const std::vector<Item>& items,
                         const char* options = nullptr, const char* passphrase = nullptr) {
    // Anything but "zip" and "7z" becomes a tar archive, and a filter on top compresses it:
    // "tar.gz" is the tar format plus gzip, "tar" has no filter.
    archive* a = archive_write_new();
    if (format == "zip") archive_write_set_format_zip(a);
    else if (format == "7z") archive_write_set_format_7zip(a);
    else archive_write_set_format_pax_restricted(a);
    if (format == "tar.gz") archive_write_add_filter_gzip(a);
    if (format == "tar.xz") archive_write_add_filter_xz(a);
    // Options are handed to the formats and filters already chosen, so they come after those and,
    // like the passphrase, before the file is opened.
    if (options != nullptr) archive_write_set_options(a, options);
    if (passphrase != nullptr) archive_write_set_passphrase(a, passphrase);
    if (archive_write_open_filename(a, path.c_str()) != ARCHIVE_OK)
        throw std::runtime_error(archive_error_string(a));
    for (const Item& item : items) {
        archive_entry* e = archive_entry_new();
        archive_entry_copy_pathname(e, item.name.c_str());
        // The fixed old time lets a test tell that an unpacked file kept its stored date, since
        // the archive itself is newer.
        archive_entry_set_mtime(e, 700000000, 0);  // 1992
        switch (item.type) {
        case Item::File:
            archive_entry_set_filetype(e, AE_IFREG);
            archive_entry_set_perm(e, 0644);
            // The size goes into the header, ahead of the data, so it must be known here.
            archive_entry_set_size(e, static_cast<la_int64_t>(item.content.size()));
            break;
        case Item::Folder:
            archive_entry_set_filetype(e, AE_IFDIR);
            archive_entry_set_perm(e, 0755);
            break;
        case Item::Link:
            archive_entry_set_filetype(e, AE_IFLNK);
            archive_entry_set_perm(e, 0777);
            archive_entry_copy_symlink(e, item.target.c_str());
            break;
        case Item::HardLink:
            // A hard link is stored as a regular file that names another entry of the archive; it
            // carries no data of its own.
            archive_entry_set_filetype(e, AE_IFREG);
            archive_entry_set_perm(e, 0644);
            archive_entry_copy_hardlink(e, item.target.c_str());
            break;
        case Item::Device:
            // Only a header describes the device and none is created on the disk, so making such
            // an archive needs no special rights.
            archive_entry_set_filetype(e, AE_IFCHR);
            archive_entry_set_perm(e, 0644);
            archive_entry_set_rdev(e, 0x0103);
            break;
        }
        // A warning counts as a failure too, so an entry that the writer accepts only with
        // reservations stops the test.
        if (archive_write_header(a, e) != ARCHIVE_OK) throw std::runtime_error(archive_error_string(a));
        if (item.type == Item::File && !item.content.empty())
            archive_write_data(a, item.content.data(), item.content.size());
        archive_entry_free(e);
    }
    // Closing writes the archive's end, such as a ZIP's central directory; until then the file is
    // incomplete.
    archive_write_close(a);
    archive_write_free(a);
}

namespace detail {
// Low byte first, as ZIP stores numbers, whatever the byte order of the machine: 0x1234 becomes 34
// 12.
inline void Put16(std::string& s, unsigned v) {
    s.push_back(char(v & 0xFF));
    s.push_back(char((v >> 8) & 0xFF));
}
// The low half goes first, so 0x04034b50 comes out as 50 4B 03 04, the "PK" mark of a ZIP entry.
inline void Put32(std::string& s, std::uint32_t v) {
    Put16(s, v & 0xFFFF);
    Put16(s, v >> 16);
}
// The CRC-32 that ZIP uses, computed bit by bit without a table; empty data gives 0.
inline std::uint32_t Crc32(const std::string& data) {
    std::uint32_t crc = 0xFFFFFFFFu;
    // The unsigned type matters: a signed char of 0x80 or more would be extended and flip the
    // upper bits of the CRC.
    for (const unsigned char c : data) {
        crc ^= c;
        // The term 0 - (crc & 1) is all ones when the lowest bit is set and zero otherwise, so the
        // polynomial is applied just for a set bit.
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}
}  // namespace detail

// A ZIP of stored files whose names are the given bytes with no UTF-8 flag, "made by" MS-DOS.
inline void WriteDosZip(const std::filesystem::path& path, const std::vector<Item>& files) {
    using detail::Put16;
    using detail::Put32;
    // Entries go straight to out while their directory records gather in central, which must
    // follow the last entry.
    std::string out, central;
    for (const Item& f : files) {
        // Taken before the entry's header is appended, as the directory has to point at that
        // header. After a first file with a 9-byte name and 2 bytes of content the next offset is
        // 30 + 9 + 2 = 41.
        const auto offset = static_cast<std::uint32_t>(out.size());
        const std::uint32_t crc = detail::Crc32(f.content);
        const auto size = static_cast<std::uint32_t>(f.content.size());
        Put32(out, 0x04034b50); Put16(out, 10); Put16(out, 0); Put16(out, 0); Put16(out, 0); Put16(out, 0x1821);
        // The size is written twice, as packed and unpacked size, which are equal because the data
        // is stored uncompressed.
        Put32(out, crc); Put32(out, size); Put32(out, size); Put16(out, unsigned(f.name.size())); Put16(out, 0);
        out += f.name;
        out += f.content;
        // The first 10 is the "made by" field, whose high byte of 0 means MS-DOS.
        Put32(central, 0x02014b50); Put16(central, 10); Put16(central, 10); Put16(central, 0); Put16(central, 0);
        Put16(central, 0); Put16(central, 0x1821); Put32(central, crc); Put32(central, size); Put32(central, size);
        Put16(central, unsigned(f.name.size())); Put16(central, 0); Put16(central, 0); Put16(central, 0);
        Put16(central, 0); Put32(central, 0); Put32(central, offset);
        central += f.name;
    }
    // Read before central is appended, since the end record gives the place where the directory
    // starts.
    const auto centralOffset = static_cast<std::uint32_t>(out.size());
    out += central;
    Put32(out, 0x06054b50); Put16(out, 0); Put16(out, 0); Put16(out, unsigned(files.size()));
    Put16(out, unsigned(files.size())); Put32(out, static_cast<std::uint32_t>(central.size()));
    Put32(out, centralOffset); Put16(out, 0);
    // The unnamed stream is closed at the end of the statement, so the file is complete when the
    // function returns.
    std::ofstream(path, std::ios::binary) << out;
}

}  // namespace archive_test
