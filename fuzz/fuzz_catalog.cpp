// Feeds arbitrary bytes to the catalog check, the reader and the writer. Beyond not crashing, a
// catalog that was read must survive a write and a second read unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "core/CatalogFile.h"

namespace {

namespace fs = std::filesystem;

class CountingSink : public MessageSink {
public:
    int information = 0;
    int errors = 0;
    void ShowMessage(MessageKind kind, const std::string&) override {
        (kind == MessageKind::Information ? information : errors)++;
    }
};

// One folder per process, made anew for every input and removed after it, since a timed-out
// fuzzing run ends without running exit handlers. A memory-backed folder keeps the syncs of the
// writer cheap.
const fs::path& WorkFolder() {
    static const fs::path folder = [] {
        std::error_code ec;
        const fs::path base = fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
        std::random_device seed;
        return base / ("qv-fuzz-catalog-" + std::to_string(seed()));
    }();
    return folder;
}

struct WorkFolderScope {
    WorkFolderScope() { fs::create_directories(WorkFolder()); }
    ~WorkFolderScope() {
        std::error_code ec;
        fs::remove_all(WorkFolder(), ec);
    }
};

void Check(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "catalog fuzz check failed: %s\n", what);
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const WorkFolderScope scope;
    const std::string input = (WorkFolder() / "apps.txt").string();
    const std::string output = (WorkFolder() / "out.txt").string();
    {
        std::ofstream file(input, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }

    CountingSink sink;
    const bool passed = CheckCatalogVersion(input, sink);
    Check(sink.information + sink.errors <= 1, "one message at most");
    Check(passed == (sink.errors == 0), "a refusal is always explained");

    Catalog catalog;
    const CatalogReadResult result = ReadCatalog(input, catalog);
    Check(result != CatalogReadResult::NotOpened, "the file just written opens");
    // A file the conversion wrote is a well-formed version-2 file.
    if (sink.information == 1) Check(result == CatalogReadResult::Complete, "converted file reads whole");

    Check(WriteCatalog(output, catalog), "write succeeds");
    Catalog back;
    Check(ReadCatalog(output, back) == CatalogReadResult::Complete, "written file reads whole");
    Check(back.groups == catalog.groups && back.entries == catalog.entries, "round trip keeps the catalog");
    return 0;
}
