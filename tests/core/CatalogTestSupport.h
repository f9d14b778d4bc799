// Small helpers shared by the catalog tests: a temporary folder, whole-file bytes, a message
// recorder.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "core/MessageSink.h"

namespace catalog_test {

namespace fs = std::filesystem;

class TempFolder {
public:
    TempFolder() {
        std::random_device seed;
        for (;;) {
            path_ = fs::temp_directory_path() / ("qv-catalog-" + std::to_string(seed()));
            if (fs::create_directory(path_)) break;
        }
    }
    ~TempFolder() {
        std::error_code ec;
        // Give write permission back so that everything can be removed.
        for (const auto& item : fs::recursive_directory_iterator(path_, ec))
            fs::permissions(item.path(), fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const fs::path& Path() const { return path_; }
    std::string File(const std::string& name) const { return (path_ / name).string(); }
    // Names of everything in the folder, to see that no temporary file is left behind.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& item : fs::directory_iterator(path_)) names.push_back(item.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

private:
    fs::path path_;
};

inline void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    ASSERT_TRUE(out.good()) << path;
}

inline std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A file of a fixture laid out on the disk: its folders made as needed.
inline void Put(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

inline std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void MakeReadOnly(const std::string& path) {
    fs::permissions(path, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
}

struct Message {
    MessageKind kind;
    std::string text;
    bool operator==(const Message&) const = default;
};

inline void PrintTo(const Message& m, std::ostream* os) {
    static const char* const kinds[] = {"Information", "Warning", "Error"};
    *os << kinds[static_cast<int>(m.kind)] << ": \"" << m.text << '"';
}

class RecordingSink : public MessageSink {
public:
    std::vector<Message> messages;
    // Runs when a message arrives, to look at the disk at that moment.
    std::function<void()> onMessage;

    void ShowMessage(MessageKind kind, const std::string& text) override {
        if (onMessage) onMessage();
        messages.push_back({kind, text});
    }
};

}  // namespace catalog_test
