// Arbitrary bytes as a game's archive (any format the unpacking reads), its headers read and
// checked as before an unpacking. Beyond not crashing: an archive that would be unpacked places
// every entry below the game's folder, each path made of parts that are neither empty nor "." nor
// "..", and a refused one says why. The same bytes as an entry's
// name and as a link's target: the parts of a name never leave the folder, names as letters are
// UTF-8, and a name made readable fits the disk.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "core/ArchiveUnpack.h"

namespace {

void Check(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "archive fuzz check failed: %s\n", what);
        std::abort();
    }
}

bool PlainPart(std::string_view part) {
    return !part.empty() && part != "." && part != ".." && part.find('/') == std::string_view::npos &&
           part.find('\0') == std::string_view::npos;
}

bool InsidePath(const std::string& path) {
    if (path.empty()) return true;  // the folder itself
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        if (!PlainPart(std::string_view(path).substr(start, end - start))) return false;
        start = end + 1;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    UnpackOptions options;
    options.allowLarge = true;
    const UnpackResult result = CheckArchiveBytes(bytes, options);
    if (result.outcome == UnpackOutcome::Installed) {
        for (const auto& entry : result.renamed) Check(InsidePath(entry.second), "every entry below the folder");
    } else {
        Check(!result.message.empty(), "a refusal says why");
    }

    const std::string letters = NameAsLetters(bytes);
    Check(NameAsLetters(letters) == letters, "letters are UTF-8");
    if (const auto parts = EntryPathParts(letters)) {
        for (const std::string& part : *parts) {
            Check(PlainPart(part) || part.find('/') == std::string::npos, "parts hold no separator");
            Check(part != ".." && part != "." && !part.empty() && part.find('\\') == std::string::npos, "plain parts");
            const std::string readable = ReadableName(part);
            Check(readable.size() <= 255 && PlainPart(readable), "a readable name fits the disk");
        }
        if (LinkStaysInside(*parts, bytes)) {
            Check(!bytes.empty() && bytes.front() != '/', "a link inside is relative");
            Check(bytes.find('\\') == std::string_view::npos, "a link inside has no backslash");
        }
    }
    return 0;
}
