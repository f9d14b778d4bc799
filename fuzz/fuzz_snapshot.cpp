// Arbitrary bytes as a snapshot's manifest (snapshot.txt, read back from a synced folder):
// - a manifest that is read names only absolute folders without line breaks or tabs, and only
//   relative paths that stay inside their folder, each of a known folder and each once;
// - what is read writes back to bytes that read as the same manifest, and those bytes are the
//   input itself when it ended with a line feed;
// - a path is safe exactly when no name in it is empty, "." or "..", checked here on its own.
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "FuzzSupport.h"
#include "core/SaveSnapshots.h"

namespace {

// Written independently of the code under test.
bool StaysInside(std::string_view path) {
    if (path.empty() || path.front() == '/') return false;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = path.find('/', start);
        const std::string_view name = path.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (name.empty() || name == "." || name == "..") return false;
        if (name.find_first_of(std::string_view("\\:\t\r\n\0", 6)) != std::string_view::npos) return false;
        if (end == std::string_view::npos) return true;
        start = end + 1;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    Check(IsSafeRelativePath(bytes) == StaysInside(bytes));

    const std::optional<SnapshotManifest> manifest = ParseSnapshotManifest(bytes);
    if (!manifest) return 0;
    std::set<std::string> folders;
    for (const std::string& folder : manifest->folders) {
        Check(!folder.empty() && folder.front() == '/');
        Check(folder.find_first_of(std::string_view("\t\r\n\0", 4)) == std::string::npos);
        Check(folders.insert(folder).second);
    }
    std::set<std::pair<std::size_t, std::string>> files;
    for (const SnapshotFile& file : manifest->files) {
        Check(file.folder >= 1 && file.folder <= manifest->folders.size());
        Check(StaysInside(file.path));
        Check(files.emplace(file.folder, file.path).second);
    }
    const std::string written = SnapshotManifestBytes(*manifest);
    Check(ParseSnapshotManifest(written) == manifest);
    if (!bytes.empty() && bytes.back() == '\n') Check(written == bytes);
    return 0;
}
