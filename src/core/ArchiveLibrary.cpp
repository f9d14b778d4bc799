/*
 * Opens libarchive at run time and collects the addresses of the functions the unpacking calls.
 * Load runs LoadOnce a single time through a once flag; that opens the library by the first name
 * that works, fills `functions` symbol by symbol, and sets `loaded` when nothing was missing, else
 * leaves the reason in `loadError`. Get hands out the same table without a check, so a successful
 * Load has to come before the first call through it. The system's loader is hidden behind Open,
 * Symbol and LastError, one set for Windows and one for the rest.
 */
#include "core/ArchiveLibrary.h"

#include <mutex>

#include "core/Texts.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <dlfcn.h>
#endif

namespace la {

namespace {

// Written by LoadOnce and read through Get afterwards. After a partial failure some pointers are
// set and others null, so `loaded`, not a pointer, tells whether the table can be used.
Functions functions;
bool loaded = false;
std::string loadError;

#ifdef _WIN32
void* Open() {
    // The names are tried in this order and the first that loads wins. The handle is not closed
    // anywhere, which keeps the collected addresses valid until the process ends.
    for (const wchar_t* name : {L"archive.dll", L"libarchive.dll"})
        if (HMODULE library = ::LoadLibraryW(name)) return library;
    return nullptr;
}
void* Symbol(void* library, const char* name) {
    return reinterpret_cast<void*>(::GetProcAddress(static_cast<HMODULE>(library), name));
}
std::string LastError() { return Texts::Tr(Texts::ArchiveDllNotFound); }
#else
void* Open() {
    // RTLD_NOW makes a library with unresolved symbols fail here, where the next name can still be
    // tried, rather than in the middle of an unpacking. RTLD_LOCAL keeps its symbols out of the
    // lookup of libraries loaded later.
    for (const char* name : {"libarchive.so.13", "libarchive.so", "libarchive.13.dylib", "libarchive.dylib"})
        if (void* library = ::dlopen(name, RTLD_NOW | RTLD_LOCAL)) return library;
    return nullptr;
}
void* Symbol(void* library, const char* name) { return ::dlsym(library, name); }
std::string LastError() {
    // dlerror tells of the latest failure, so after Open has gone through its list the text is
    // about the last name tried. It may be null, and a std::string must not be built from that.
    const char* text = ::dlerror();
    return text != nullptr ? text : Texts::Tr(Texts::ArchiveLibraryNotFound);
}
#endif

// The function's type comes from the member passed in, so the cast follows the header's
// declaration without being spelled out. A missing symbol leaves the member null and gives false.
template <class Function>
bool Take(void* library, const char* name, Function& function) {
    function = reinterpret_cast<Function>(Symbol(library, name));
    return function != nullptr;
}

void LoadOnce() {
    void* library = Open();
    if (library == nullptr) {
        loadError = LastError();
        return;
    }
    // Take stands left of && below so that it runs for the remaining symbols even after one was
    // missing; with the operands swapped, the first gap would stop the filling.
    bool all = true;
    all = Take(library, "archive_entry_filetype", functions.archive_entry_filetype) && all;
    all = Take(library, "archive_entry_hardlink", functions.archive_entry_hardlink) && all;
    all = Take(library, "archive_entry_is_encrypted", functions.archive_entry_is_encrypted) && all;
    all = Take(library, "archive_entry_mtime", functions.archive_entry_mtime) && all;
    all = Take(library, "archive_entry_mtime_is_set", functions.archive_entry_mtime_is_set) && all;
    all = Take(library, "archive_entry_pathname", functions.archive_entry_pathname) && all;
    all = Take(library, "archive_entry_perm", functions.archive_entry_perm) && all;
    all = Take(library, "archive_entry_size", functions.archive_entry_size) && all;
    all = Take(library, "archive_entry_size_is_set", functions.archive_entry_size_is_set) && all;
    all = Take(library, "archive_entry_symlink", functions.archive_entry_symlink) && all;
    all = Take(library, "archive_error_string", functions.archive_error_string) && all;
    all = Take(library, "archive_read_data_block", functions.archive_read_data_block) && all;
    all = Take(library, "archive_read_data_skip", functions.archive_read_data_skip) && all;
    all = Take(library, "archive_read_free", functions.archive_read_free) && all;
    all = Take(library, "archive_read_has_encrypted_entries", functions.archive_read_has_encrypted_entries) && all;
    all = Take(library, "archive_read_new", functions.archive_read_new) && all;
    all = Take(library, "archive_read_next_header", functions.archive_read_next_header) && all;
    all = Take(library, "archive_read_open1", functions.archive_read_open1) && all;
    all = Take(library, "archive_read_open_filename", functions.archive_read_open_filename) && all;
    all = Take(library, "archive_read_open_memory", functions.archive_read_open_memory) && all;
    all = Take(library, "archive_read_set_callback_data", functions.archive_read_set_callback_data) && all;
    all = Take(library, "archive_read_set_read_callback", functions.archive_read_set_read_callback) && all;
    all = Take(library, "archive_read_set_seek_callback", functions.archive_read_set_seek_callback) && all;
    all = Take(library, "archive_read_set_skip_callback", functions.archive_read_set_skip_callback) && all;
    all = Take(library, "archive_read_support_filter_all", functions.archive_read_support_filter_all) && all;
    all = Take(library, "archive_read_support_format_7zip", functions.archive_read_support_format_7zip) && all;
    all = Take(library, "archive_read_support_format_cab", functions.archive_read_support_format_cab) && all;
    all = Take(library, "archive_read_support_format_cpio", functions.archive_read_support_format_cpio) && all;
    all = Take(library, "archive_read_support_format_lha", functions.archive_read_support_format_lha) && all;
    all = Take(library, "archive_read_support_format_rar", functions.archive_read_support_format_rar) && all;
    all = Take(library, "archive_read_support_format_rar5", functions.archive_read_support_format_rar5) && all;
    all = Take(library, "archive_read_support_format_tar", functions.archive_read_support_format_tar) && all;
    all = Take(library, "archive_read_support_format_zip", functions.archive_read_support_format_zip) && all;
    all = Take(library, "archive_set_error", functions.archive_set_error) && all;
    if (!all) {
        loadError = Texts::Tr(Texts::ArchiveLibraryLacks);
        return;
    }
    loaded = true;
}

}  // namespace

bool Load(std::string& error) {
    static std::once_flag once;
    // Threads that arrive together wait here until LoadOnce has returned, so they see a finished
    // table. A failed load is not tried again: later calls get the same `loadError`.
    std::call_once(once, LoadOnce);
    // On success `error` is left as the caller passed it.
    if (!loaded) error = loadError;
    return loaded;
}

const Functions& Get() { return functions; }

}  // namespace la
