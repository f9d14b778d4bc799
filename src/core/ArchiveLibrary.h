// libarchive, loaded when the first archive is read rather than with the program: with its own
// libraries (libxml2, libacl, libbz2 ...) it would add about 1.5 ms to every start, and most
// starts unpack nothing. The functions the unpacking uses, by their own names in `la`.
#pragma once

#include <archive.h>
#include <archive_entry.h>

#include <string>

namespace la {

// Loads the library once; false with the reason when it cannot be (the functions must not be
// called then).
bool Load(std::string& error);

// One pointer per libarchive function in use, null until the loading has filled it. A further
// function needs three things: a member here, a wrapper below, and a Take line in LoadOnce.
// Without the Take line the pointer stays null while Load still reports success, and the first
// call through the wrapper goes to a null address.
struct Functions {
    // decltype looks at the declaration in libarchive's header without using the function, so the
    // program gets the exact signature and no link-time need for the library. The leading :: is
    // required, because inside this struct the plain name means the member being declared.
    decltype(&::archive_entry_filetype) archive_entry_filetype = nullptr;
    decltype(&::archive_entry_hardlink) archive_entry_hardlink = nullptr;
    decltype(&::archive_entry_is_encrypted) archive_entry_is_encrypted = nullptr;
    decltype(&::archive_entry_mtime) archive_entry_mtime = nullptr;
    decltype(&::archive_entry_mtime_is_set) archive_entry_mtime_is_set = nullptr;
    decltype(&::archive_entry_pathname) archive_entry_pathname = nullptr;
    decltype(&::archive_entry_perm) archive_entry_perm = nullptr;
    decltype(&::archive_entry_size) archive_entry_size = nullptr;
    decltype(&::archive_entry_size_is_set) archive_entry_size_is_set = nullptr;
    decltype(&::archive_entry_symlink) archive_entry_symlink = nullptr;
    decltype(&::archive_error_string) archive_error_string = nullptr;
    decltype(&::archive_read_data_block) archive_read_data_block = nullptr;
    decltype(&::archive_read_data_skip) archive_read_data_skip = nullptr;
    decltype(&::archive_read_free) archive_read_free = nullptr;
    decltype(&::archive_read_has_encrypted_entries) archive_read_has_encrypted_entries = nullptr;
    decltype(&::archive_read_new) archive_read_new = nullptr;
    decltype(&::archive_read_next_header) archive_read_next_header = nullptr;
    decltype(&::archive_read_open1) archive_read_open1 = nullptr;
    decltype(&::archive_read_open_filename) archive_read_open_filename = nullptr;
    decltype(&::archive_read_open_memory) archive_read_open_memory = nullptr;
    decltype(&::archive_read_set_callback_data) archive_read_set_callback_data = nullptr;
    decltype(&::archive_read_set_read_callback) archive_read_set_read_callback = nullptr;
    decltype(&::archive_read_set_seek_callback) archive_read_set_seek_callback = nullptr;
    decltype(&::archive_read_set_skip_callback) archive_read_set_skip_callback = nullptr;
    decltype(&::archive_read_support_filter_all) archive_read_support_filter_all = nullptr;
    decltype(&::archive_read_support_format_7zip) archive_read_support_format_7zip = nullptr;
    decltype(&::archive_read_support_format_cab) archive_read_support_format_cab = nullptr;
    decltype(&::archive_read_support_format_cpio) archive_read_support_format_cpio = nullptr;
    decltype(&::archive_read_support_format_lha) archive_read_support_format_lha = nullptr;
    decltype(&::archive_read_support_format_rar) archive_read_support_format_rar = nullptr;
    decltype(&::archive_read_support_format_rar5) archive_read_support_format_rar5 = nullptr;
    decltype(&::archive_read_support_format_tar) archive_read_support_format_tar = nullptr;
    decltype(&::archive_read_support_format_zip) archive_read_support_format_zip = nullptr;
    decltype(&::archive_set_error) archive_set_error = nullptr;
};
// The table shared by the wrappers below. It does not load anything and does not test whether
// loading worked; calling a wrapper before a successful Load means calling through a null pointer.
const Functions& Get();

// The wrappers take the C functions' names within `la`, so a call differs from a direct one by the
// prefix alone. A call that leaves out `la::` outside this namespace names the real C function and
// would make the program depend on the library when it is linked and started. Arguments are
// deduced and passed by value, so a null pointer has to be written as nullptr: a plain 0 would
// arrive as an int, which does not convert to a pointer.
template <class... Args>
inline auto archive_entry_filetype(Args... args) { return Get().archive_entry_filetype(args...); }
template <class... Args>
inline auto archive_entry_hardlink(Args... args) { return Get().archive_entry_hardlink(args...); }
template <class... Args>
inline auto archive_entry_is_encrypted(Args... args) { return Get().archive_entry_is_encrypted(args...); }
template <class... Args>
inline auto archive_entry_mtime(Args... args) { return Get().archive_entry_mtime(args...); }
template <class... Args>
inline auto archive_entry_mtime_is_set(Args... args) { return Get().archive_entry_mtime_is_set(args...); }
template <class... Args>
inline auto archive_entry_pathname(Args... args) { return Get().archive_entry_pathname(args...); }
template <class... Args>
inline auto archive_entry_perm(Args... args) { return Get().archive_entry_perm(args...); }
template <class... Args>
inline auto archive_entry_size(Args... args) { return Get().archive_entry_size(args...); }
template <class... Args>
inline auto archive_entry_size_is_set(Args... args) { return Get().archive_entry_size_is_set(args...); }
template <class... Args>
inline auto archive_entry_symlink(Args... args) { return Get().archive_entry_symlink(args...); }
template <class... Args>
inline auto archive_error_string(Args... args) { return Get().archive_error_string(args...); }
// The block, size and offset results come back through pointers. Those pointers are copied here,
// but they still point at the caller's variables, so the results arrive there.
template <class... Args>
inline auto archive_read_data_block(Args... args) { return Get().archive_read_data_block(args...); }
template <class... Args>
inline auto archive_read_data_skip(Args... args) { return Get().archive_read_data_skip(args...); }
template <class... Args>
inline auto archive_read_free(Args... args) { return Get().archive_read_free(args...); }
// The result is a number with more than two meanings: above zero for encrypted entries, zero for
// none, negative when the format cannot tell or it is not known yet. Test it with > 0, not as a
// bool.
template <class... Args>
inline auto archive_read_has_encrypted_entries(Args... args) { return Get().archive_read_has_encrypted_entries(args...); }
// Called with an empty argument pack; the reader it returns belongs to the caller, who gives it
// back with archive_read_free.
template <class... Args>
inline auto archive_read_new(Args... args) { return Get().archive_read_new(args...); }
// The caller passes the address of its entry pointer. The entry set there belongs to the reader
// and is reused for the next header, so anything needed later must be copied out before.
template <class... Args>
inline auto archive_read_next_header(Args... args) { return Get().archive_read_next_header(args...); }
// Opens a reader whose callbacks and callback data were set beforehand; the other two open
// functions bring their own source of bytes.
template <class... Args>
inline auto archive_read_open1(Args... args) { return Get().archive_read_open1(args...); }
template <class... Args>
inline auto archive_read_open_filename(Args... args) { return Get().archive_read_open_filename(args...); }
template <class... Args>
inline auto archive_read_open_memory(Args... args) { return Get().archive_read_open_memory(args...); }
template <class... Args>
inline auto archive_read_set_callback_data(Args... args) { return Get().archive_read_set_callback_data(args...); }
// A function name given as the callback is deduced as a function pointer, so it must match
// libarchive's callback type exactly; a mismatch is a compile error in this line.
template <class... Args>
inline auto archive_read_set_read_callback(Args... args) { return Get().archive_read_set_read_callback(args...); }
template <class... Args>
inline auto archive_read_set_seek_callback(Args... args) { return Get().archive_read_set_seek_callback(args...); }
template <class... Args>
inline auto archive_read_set_skip_callback(Args... args) { return Get().archive_read_set_skip_callback(args...); }
template <class... Args>
inline auto archive_read_support_filter_all(Args... args) { return Get().archive_read_support_filter_all(args...); }
template <class... Args>
inline auto archive_read_support_format_7zip(Args... args) { return Get().archive_read_support_format_7zip(args...); }
template <class... Args>
inline auto archive_read_support_format_cab(Args... args) { return Get().archive_read_support_format_cab(args...); }
template <class... Args>
inline auto archive_read_support_format_cpio(Args... args) { return Get().archive_read_support_format_cpio(args...); }
template <class... Args>
inline auto archive_read_support_format_lha(Args... args) { return Get().archive_read_support_format_lha(args...); }
template <class... Args>
inline auto archive_read_support_format_rar(Args... args) { return Get().archive_read_support_format_rar(args...); }
template <class... Args>
inline auto archive_read_support_format_rar5(Args... args) { return Get().archive_read_support_format_rar5(args...); }
template <class... Args>
inline auto archive_read_support_format_tar(Args... args) { return Get().archive_read_support_format_tar(args...); }
template <class... Args>
inline auto archive_read_support_format_zip(Args... args) { return Get().archive_read_support_format_zip(args...); }
// The C function takes a printf format and a variable number of arguments. The deduced pack
// carries however many the caller gives, and their types must fit the format, since they end in a
// C variadic call where nothing is converted to suit it.
template <class... Args>
inline void archive_set_error(Args... args) { Get().archive_set_error(args...); }

}  // namespace la
