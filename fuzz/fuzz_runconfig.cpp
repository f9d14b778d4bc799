// Arbitrary bytes as DOSBox's configuration, run through the run configuration builder: every
// source line must come through in its order (a key line the builder sets keeps its key), the
// marked block must be there once more than before, every line must end with CR LF, and the keys
// the options set must read back with their values.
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
#include "core/RunConfig.h"

namespace fs = std::filesystem;

namespace {

// Memory-backed where there is such a folder: every write is synced to the disk.
fs::path ScratchFolder() {
    std::error_code ec;
    return fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
}

struct TempFile {
    explicit TempFile(const char* suffix)
        : path(ScratchFolder() / ("qv-fuzz-runconfig-" + std::to_string(std::random_device{}()) + suffix)) {}
    ~TempFile() {
        std::error_code ec;
        fs::remove(path, ec);
    }
    fs::path path;
};

// A key name as the settings reader matches it: blanks and control characters at its ends
// removed, letters in one case.
std::string KeyName(const std::string& line) {
    std::string key = line.substr(0, line.find('='));
    const auto blank = [](char c) { return static_cast<unsigned char>(c) <= 32; };
    while (!key.empty() && blank(key.back())) key.pop_back();
    std::size_t start = 0;
    while (start < key.size() && blank(key[start])) ++start;
    key.erase(0, start);
    for (char& c : key)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return key;
}

// The same line, or the same key with the value the builder gave it.
bool Survives(const std::string& source, const std::string& output) {
    if (source == output) return true;
    return source.find('=') != std::string::npos && output.find('=') != std::string::npos &&
           KeyName(source) == KeyName(output);
}

std::size_t CountBlocks(const std::vector<std::string>& lines, const std::vector<std::string>& block) {
    std::size_t count = 0;
    for (std::size_t i = 0; i + block.size() <= lines.size(); ++i) {
        bool match = true;
        for (std::size_t j = 0; j < block.size() && match; ++j) match = lines[i + j] == block[j];
        if (match) ++count;
    }
    return count;
}

const char kExecutable[] = "D:\\GAMES\\KEEN\\KEEN1.EXE";
const char kParameters[] = " /nosound ";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static TempFile source(".src.conf");
    static TempFile destination(".conf");
    if (size < 1) return 0;
    RunConfigOptions options;
    options.driveLetter = static_cast<char>('A' + data[0] % 25);
    options.autoClose = (data[0] & 0x20) != 0;
    options.fullScreen = (data[0] & 0x40) != 0;
    options.keepFullscreenAspect = (data[0] & 0x80) != 0;
    options.screenWidth = 1920;
    options.screenHeight = 1080;
    options.style = PathStyle::Windows;
    const std::string before(reinterpret_cast<const char*>(data + 1), size - 1);
    {
        std::ofstream out(source.path, std::ios::binary | std::ios::trunc);
        out << before;
    }

    try {
        BuildRunConfig(source.path.string(), destination.path.string(), kExecutable, kParameters, options);
    } catch (const RunConfigError&) {
        std::abort();  // both files are ours: nothing may fail
    }
    const std::string after = Slurp(destination.path);

    // CR LF after every line, the last one included, and no other line break.
    Check(after.size() >= 2 && after.compare(after.size() - 2, 2, "\r\n") == 0);
    for (std::size_t i = 0; i < after.size(); ++i) {
        if (after[i] == '\r') Check(i + 1 < after.size() && after[i + 1] == '\n');
        if (after[i] == '\n') Check(i > 0 && after[i - 1] == '\r');
    }

    const std::vector<std::string> oldLines = Lines(before);
    const std::vector<std::string> newLines = Lines(after);
    std::size_t at = 0;
    for (const std::string& line : oldLines) {
        while (at < newLines.size() && !Survives(line, newLines[at])) ++at;
        Check(at < newLines.size());
        ++at;
    }

    const std::vector<std::string> block = MakeConfigBlock(kExecutable, kParameters, options);
    Check(CountBlocks(newLines, block) == CountBlocks(oldLines, block) + 1);

    const IniFile ini(destination.path.string());
    Check(ini.ReadString("sdl", "fullscreen", "?") == (options.fullScreen ? "true" : "false"));
    if (options.keepFullscreenAspect) {
        Check(ini.ReadString("sdl", "fullresolution", "?") == "1920x1080");
        Check(ini.ReadString("sdl", "output", "?") == "overlay");
        Check(ini.ReadString("render", "aspect", "?") == "true");
    }
    return 0;
}
