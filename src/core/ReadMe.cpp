#include "core/ReadMe.h"

#include "core/FileLocations.h"

std::string ReadMePath(const std::string& programFolder, PathStyle style) {
    const char separator = Separator(style);
    std::string beside = programFolder;
    if (beside.empty() || beside.back() != separator) beside += separator;
    beside += "readme.txt";
    if (FileExists(beside)) return beside;

    // The prefix is the executable's folder without its last name ("/usr/bin" gives "/usr").
    std::string folder = programFolder;
    while (!folder.empty() && folder.back() == separator) folder.pop_back();
    const std::string::size_type last = folder.find_last_of(separator);
    if (last == std::string::npos) return beside;
    std::string installed = folder.substr(0, last);
    for (const char* name : {"share", "doc", "quorvane", "readme.txt"}) {
        installed += separator;
        installed += name;
    }
    return FileExists(installed) ? installed : beside;
}
