// Arbitrary bytes as a game's batch file (the import scan reads those at a game folder's top).
// Beyond not crashing: every path given is upper case, one line, its parts neither empty nor "."
// nor ".."; a line names at most two programs; what lies past the read limit or past a DOS end of
// file changes nothing; and CR LF line ends read as LF ones do. The same bytes as a file name ask
// the table of helper names without harm.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "core/ProgramRoles.h"
#include "core/ProgramScan.h"

namespace {

void Check(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "batch file fuzz check failed: %s\n", what);
        std::abort();
    }
}

bool WellFormed(const std::string& path) {
    if (path.empty() || path.front() == '/' || path.back() == '/') return false;
    if (path.find_first_of("\r\n\x1A") != std::string::npos || path.find("//") != std::string::npos) return false;
    for (const char c : path)
        if (c >= 'a' && c <= 'z') return false;
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        const std::string_view part(path.data() + start, end - start);
        if (part == "." || part == "..") return false;
        start = end + 1;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    (void)IsHelperProgramName(text);
    (void)ProgramRoleOf(text);

    const std::vector<std::string> started = ProgramsStartedByBatch(text);
    std::size_t lines = 1;
    for (const char c : std::string_view(text).substr(0, BatchFileReadLimit))
        if (c == '\r' || c == '\n') ++lines;
    Check(started.size() <= 2 * lines, "at most two programs a line");
    for (const std::string& path : started) Check(WellFormed(path), "paths are upper case parts");

    std::string longer = text;
    if (longer.size() < BatchFileReadLimit) longer.resize(BatchFileReadLimit, ' ');
    Check(ProgramsStartedByBatch(longer + "\r\nLATE.EXE\r\n") == ProgramsStartedByBatch(longer), "the read limit");
    if (text.size() < BatchFileReadLimit)
        Check(ProgramsStartedByBatch(text + "\x1A\r\nLATE.EXE\r\n") == started, "the end of file");

    if (text.find('\r') == std::string::npos && text.size() * 2 < BatchFileReadLimit) {
        std::string crlf;
        for (const char c : text) {
            if (c == '\n') crlf += '\r';
            crlf += c;
        }
        Check(ProgramsStartedByBatch(crlf) == started, "CR LF line ends");
    }
    return 0;
}
