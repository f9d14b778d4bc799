// Pieces shared by the fuzz targets that compare files line by line.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

inline std::string Slurp(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Line texts, split on CR LF, LF or CR; written independently of the code under test.
inline std::vector<std::string> Lines(const std::string& bytes) {
    std::vector<std::string> out;
    std::string cur;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\r' || bytes[i] == '\n') {
            if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
            out.push_back(cur);
            cur.clear();
        } else {
            cur += bytes[i];
        }
    }
    if (!cur.empty()) out.push_back(cur);
    return out;
}

inline void Check(bool ok) {
    if (!ok) std::abort();
}
