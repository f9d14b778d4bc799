// Arbitrary bytes as an INI file: reads must not fail, and a write of one key must change that
// key only, with every other line surviving as it was.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "core/IniFile.h"
#include "core/TextUtil.h"

namespace fs = std::filesystem;

namespace {

// Held as a static by the target, so one file serves the whole process and goes at normal exit.
// The random number in its name keeps fuzzing processes running side by side off each other's
// file.
struct TempFile {
    fs::path path = fs::temp_directory_path() / ("qv-fuzz-ini-" + std::to_string(std::random_device{}()) + ".ini");
    ~TempFile() {
        std::error_code ec;
        fs::remove(path, ec);
    }
};

const char* const kSections[] = {"sdl", "autoexec", "Preferences", "a"};
const char* const kKeys[] = {"fullscreen", "Output", "x", "# c"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static TempFile temp;
    if (size < 2) return 0;
    // The first two bytes pick the names and the rest is the file. Bytes 4 and 3 give section
    // "sdl", key "# c" and value "v7".
    const std::string section = kSections[data[0] % 4];
    const std::string key = kKeys[data[1] % 4];
    const std::string value = "v" + std::to_string(data[0] ^ data[1]);
    const std::string before(reinterpret_cast<const char*>(data + 2), size - 2);
    {
        std::ofstream out(temp.path, std::ios::binary | std::ios::trunc);
        out << before;
    }

    IniFile ini(temp.path.string());
    const std::vector<std::string> oldLines = Lines(before);
    // Look up names taken from the file itself, in a section taken from it too.
    std::string lastSection = section;
    // The cap of 64 lines bounds the time spent on lookups for inputs with very many lines.
    for (std::size_t i = 0; i < oldLines.size() && i < 64; ++i) {
        const std::string& line = oldLines[i];
        const std::string t = Trim(line);
        // For "[sdl]" the bracket is found at 4, so three characters are taken; without a closing
        // bracket the rest of the line is the name.
        if (!t.empty() && t[0] == '[') lastSection = t.substr(1, t.find(']') == std::string::npos ? std::string::npos : t.find(']') - 1);
        const std::size_t eq = line.find('=');
        if (eq != std::string::npos) {
            (void)ini.ReadString(lastSection, line.substr(0, eq), "");
            (void)ini.ReadInteger(lastSection, line.substr(0, eq), 0);
        }
        (void)ParseIniInteger(t);
    }

    Check(ini.WriteString(section, key, value));
    Check(ini.ReadString(section, key, "?") == value);
    // A fresh object has to read the value from disk, which shows that the write reached the file
    // and not just the state of `ini`.
    Check(IniFile(temp.path.string()).ReadString(section, key, "?") == value);

    const std::vector<std::string> newLines = Lines(Slurp(temp.path));
    const std::string written = "=" + value;
    // Only the end of the line is compared, so the spelling of the key before "=" is left open.
    const auto isWritten = [&](const std::string& line) {
        return line.size() >= written.size() && line.compare(line.size() - written.size(), written.size(), written) == 0;
    };
    if (newLines.size() == oldLines.size()) {
        // One line replaced in place.
        std::size_t differ = 0;
        for (std::size_t i = 0; i < oldLines.size(); ++i)
            if (newLines[i] != oldLines[i]) {
                ++differ;
                Check(isWritten(newLines[i]));
            }
        // No difference at all is fine too: the line may already have held this very value.
        Check(differ <= 1);
    } else if (newLines.size() == oldLines.size() + 1) {
        // One line inserted into an existing section.
        std::size_t at = 0;
        while (at < oldLines.size() && newLines[at] == oldLines[at]) ++at;
        Check(isWritten(newLines[at]));
        for (std::size_t i = at; i < oldLines.size(); ++i) Check(newLines[i + 1] == oldLines[i]);
    } else {
        // A new section at the end.
        Check(newLines.size() == oldLines.size() + 2);
        for (std::size_t i = 0; i < oldLines.size(); ++i) Check(newLines[i] == oldLines[i]);
        Check(newLines[oldLines.size()] == "[" + section + "]");
        Check(newLines.back() == key + written);
    }
    return 0;
}
