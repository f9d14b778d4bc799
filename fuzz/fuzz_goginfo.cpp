// Arbitrary bytes as a GOG info file (goggame-<id>.info). Beyond not crashing: a name that was
// read is one trimmed line, the primary task is the one the header describes, and the game written
// out again as JSON (by a writer of this target's own) reads back to the same game, as does the
// same text behind a byte order mark or between blanks.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "core/GogGame.h"
#include "core/TextUtil.h"

namespace {

void Check(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "GOG info fuzz check failed: %s\n", what);
        std::abort();
    }
}

bool SameTask(const GogTask& a, const GogTask& b) {
    return a.name == b.name && a.category == b.category && a.type == b.type && a.path == b.path &&
           a.workingDir == b.workingDir && a.arguments == b.arguments && a.link == b.link && a.primary == b.primary;
}

bool SameInfo(const GogInfo& a, const GogInfo& b) {
    if (a.name != b.name || a.playTasks.size() != b.playTasks.size()) return false;
    for (std::size_t i = 0; i < a.playTasks.size(); ++i)
        if (!SameTask(a.playTasks[i], b.playTasks[i])) return false;
    return true;
}

// A JSON string: quote and backslash escaped, control characters as \u00XX, every other byte as
// it is (the reader passes bytes from 0x80 on through unchanged).
std::string JsonString(std::string_view text) {
    static const char hex[] = "0123456789abcdef";
    std::string out = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20) {
            out += "\\u00";
            out += hex[byte >> 4];
            out += hex[byte & 15];
        } else {
            out += c;
        }
    }
    return out + "\"";
}

// The game as GOG's installer writes it, members in another order than the reader meets them.
std::string InfoJson(const GogInfo& info) {
    std::string json = "{\r\n  \"gameId\": \"1207658924\",\r\n  \"name\": " + JsonString(info.name) + ",\r\n";
    json += "  \"playTasks\": [";
    for (std::size_t i = 0; i < info.playTasks.size(); ++i) {
        const GogTask& t = info.playTasks[i];
        json += i == 0 ? "\r\n    {" : ",\r\n    {";
        json += "\"arguments\": " + JsonString(t.arguments) + ", \"category\": " + JsonString(t.category) +
                ", \"isPrimary\": " + (t.primary ? "true" : "false") + ", \"link\": " + JsonString(t.link) +
                ", \"name\": " + JsonString(t.name) + ", \"path\": " + JsonString(t.path) +
                ", \"type\": " + JsonString(t.type) + ", \"workingDir\": " + JsonString(t.workingDir) + "}";
    }
    json += "\r\n  ],\r\n  \"version\": 1\r\n}\r\n";
    return json;
}

bool IsOneTrimmedLine(const std::string& text) {
    return text.find_first_of("\r\n") == std::string::npos && Trim(text) == text;
}

// goggame-<one or more digits>.info in any letter case, written apart from the code under test.
bool LooksLikeInfoFileName(std::string_view name) {
    const std::string upper = UpperAscii(name);
    if (upper.size() < 14 || upper.compare(0, 8, "GOGGAME-") != 0 || upper.compare(upper.size() - 5, 5, ".INFO") != 0)
        return false;
    for (std::size_t i = 8; i < upper.size() - 5; ++i)
        if (upper[i] < '0' || upper[i] > '9') return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (size <= 64) Check(IsGogInfoFileName(text) == LooksLikeInfoFileName(text), "info file names");

    const std::optional<GogInfo> info = ParseGogInfo(text);
    if (!text.starts_with("\xEF\xBB\xBF")) {
        // A byte order mark in front, and blanks around the document, change nothing.
        const std::optional<GogInfo> marked = ParseGogInfo("\xEF\xBB\xBF" + std::string(text));
        Check(marked.has_value() == info.has_value() && (!info || SameInfo(*marked, *info)), "byte order mark");
        const std::optional<GogInfo> spaced = ParseGogInfo(" \r\n" + std::string(text) + "\t\n");
        Check(spaced.has_value() == info.has_value() && (!info || SameInfo(*spaced, *info)), "blanks around");
    }
    if (!info) return 0;

    Check(!info->name.empty() && IsOneTrimmedLine(info->name), "the name is one trimmed line");
    for (const GogTask& task : info->playTasks) Check(IsOneTrimmedLine(task.name), "task names are trimmed lines");

    const GogTask* primary = PrimaryGogTask(*info);
    const GogTask* expected = nullptr;
    for (const GogTask& task : info->playTasks)
        if (task.primary) {
            expected = &task;
            break;
        }
    if (expected == nullptr)
        for (const GogTask& task : info->playTasks)
            if (UpperAscii(task.category) == "GAME") {
                expected = &task;
                break;
            }
    Check(primary == expected, "the primary task");

    const std::string written = InfoJson(*info);
    const std::optional<GogInfo> back = ParseGogInfo(written);
    Check(back.has_value(), "the game written out reads");
    Check(SameInfo(*back, *info), "the game written out reads back the same");
    return 0;
}
