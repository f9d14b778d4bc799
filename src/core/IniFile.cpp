#include "core/IniFile.h"

#include <filesystem>
#include <string_view>
#include <system_error>

#include "core/FileIO.h"
#include "core/TextUtil.h"

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kNone = static_cast<std::size_t>(-1);

// One physical line with the break that ended it ("\r\n", "\n", "\r", or empty for a last
// line without a break), so untouched lines go back to disk exactly as they came.
struct RawLine {
    std::string text;
    std::string eol;
};

std::vector<RawLine> SplitLines(const std::string& bytes) {
    std::vector<RawLine> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c != '\r' && c != '\n') continue;
        RawLine line{bytes.substr(start, i - start), {}};
        if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') {
            line.eol = "\r\n";
            ++i;
        } else {
            line.eol = std::string(1, c);
        }
        lines.push_back(std::move(line));
        start = i + 1;
    }
    if (start < bytes.size()) lines.push_back({bytes.substr(start), {}});
    return lines;
}

bool EqualNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'a' && x <= 'z') x = static_cast<char>(x - 32);
        if (y >= 'a' && y <= 'z') y = static_cast<char>(y - 32);
        if (x != y) return false;
    }
    return true;
}

bool IsHeader(const std::string& line) {
    std::string ignored;
    return SectionName(line, ignored);
}

// Lines without "=" are never keys; a comment that holds "=" only matches a key of exactly
// its own name, as with the private-profile functions.
bool KeyName(const std::string& line, std::string& name) {
    const std::size_t eq = line.find('=');
    if (eq == std::string::npos || IsHeader(line)) return false;
    name = Trim(std::string_view(line).substr(0, eq));
    return true;
}

template <typename GetText>
std::size_t FindSection(std::size_t count, GetText text, const std::string& section) {
    std::string name;
    for (std::size_t i = 0; i < count; ++i)
        if (SectionName(text(i), name) && EqualNoCase(name, section)) return i;
    return kNone;
}

template <typename GetText>
std::size_t SectionEnd(std::size_t count, GetText text, std::size_t header) {
    for (std::size_t i = header + 1; i < count; ++i)
        if (IsHeader(text(i))) return i;
    return count;
}

template <typename GetText>
std::size_t FindKey(std::size_t begin, std::size_t end, GetText text, const std::string& key) {
    std::string name;
    for (std::size_t i = begin; i < end; ++i)
        if (KeyName(text(i), name) && EqualNoCase(name, key)) return i;
    return kNone;
}

// Reads the whole file. A missing file reads as empty; false when it exists but cannot be read.
// A missing file reads as empty; anything else that cannot be read whole is a failure.
bool ReadAllBytes(const fs::path& path, std::string& bytes) {
    bytes.clear();
    std::error_code ec;
    const fs::file_status st = fs::status(path, ec);
    if (!fs::exists(st)) return true;
    if (!fs::is_regular_file(st)) return false;
    bool opened = false;
    return ReadFileBytes(path.string(), bytes, ec, opened);
}

bool HasLineBreak(std::string_view text) { return text.find_first_of("\r\n") != std::string_view::npos; }

}  // namespace

// A header is a line whose first non-blank character is "["; its name runs to the first "]"
// (or to the end of the line when there is none).
bool SectionName(const std::string& line, std::string& name) {
    const std::string t = Trim(line);
    if (t.empty() || t[0] != '[') return false;
    const std::size_t close = t.find(']', 1);
    name = Trim(std::string_view(t).substr(1, close == std::string::npos ? std::string::npos : close - 1));
    return true;
}


IniFile::IniFile(std::string path) : path_(std::move(path)) { Reload(); }

void IniFile::Reload() {
    lines_.clear();
    std::string bytes;
    if (!ReadAllBytes(fs::path(path_), bytes)) return;
    for (RawLine& line : SplitLines(bytes)) lines_.push_back(std::move(line.text));
}

std::string IniFile::ReadString(const std::string& section, const std::string& key, const std::string& def) const {
    const auto text = [this](std::size_t i) -> const std::string& { return lines_[i]; };
    const std::string sectionName = Trim(section);
    const std::string keyName = Trim(key);
    const std::size_t header = FindSection(lines_.size(), text, sectionName);
    if (header == kNone) return def;
    const std::size_t end = SectionEnd(lines_.size(), text, header);
    const std::size_t at = FindKey(header + 1, end, text, keyName);
    if (at == kNone) return def;
    const std::string& line = lines_[at];
    std::string value = Trim(std::string_view(line).substr(line.find('=') + 1));
    // One pair of matching quotes around a value is not part of it.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    return value;
}

std::int32_t IniFile::ReadInteger(const std::string& section, const std::string& key, std::int32_t def) const {
    return ParseIniInteger(ReadString(section, key, std::string())).value_or(def);
}

bool IniFile::ReadBool(const std::string& section, const std::string& key, bool def) const {
    const std::optional<std::int32_t> value = ParseIniInteger(ReadString(section, key, std::string()));
    return value ? *value != 0 : def;
}

namespace {

// Names or values that would read back as other lines, another section or another key are
// refused rather than written.
bool IsWritableKey(const std::string& section, const std::string& key, const std::string& value,
                   const std::string& sectionName, const std::string& keyName) {
    if (sectionName.empty() || keyName.empty()) return false;
    if (HasLineBreak(section) || HasLineBreak(key) || HasLineBreak(value)) return false;
    if (sectionName.find(']') != std::string::npos) return false;
    return keyName.find('=') == std::string::npos && keyName[0] != '[';
}

// Replaces the key's value, or adds the key after the last non-blank line of its section, or
// adds the section at the end.
void ApplyKey(std::vector<RawLine>& lines, const std::string& sectionName, const std::string& keyName,
              const std::string& value) {
    const auto text = [&lines](std::size_t i) -> const std::string& { return lines[i].text; };
    const std::size_t header = FindSection(lines.size(), text, sectionName);
    if (header == kNone) {
        if (!lines.empty() && lines.back().eol.empty()) lines.back().eol = "\r\n";
        lines.push_back({"[" + sectionName + "]", "\r\n"});
        lines.push_back({keyName + "=" + value, "\r\n"});
        return;
    }
    const std::size_t end = SectionEnd(lines.size(), text, header);
    const std::size_t at = FindKey(header + 1, end, text, keyName);
    if (at != kNone) {
        // Keep the key as it is spelled in the file; only the value changes.
        const std::string& old = lines[at].text;
        lines[at] = {Trim(std::string_view(old).substr(0, old.find('='))) + "=" + value, "\r\n"};
        return;
    }
    std::size_t last = header;
    for (std::size_t i = header + 1; i < end; ++i)
        if (!Trim(lines[i].text).empty()) last = i;
    if (lines[last].eol.empty()) lines[last].eol = "\r\n";
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(last + 1), RawLine{keyName + "=" + value, "\r\n"});
}

}  // namespace

bool IniFile::WriteString(const std::string& section, const std::string& key, const std::string& value) {
    const std::string sectionName = Trim(section);
    const std::string keyName = Trim(key);
    if (!IsWritableKey(section, key, value, sectionName, keyName)) return false;

    std::string bytes;
    if (!ReadAllBytes(fs::path(path_), bytes)) return false;
    std::vector<RawLine> lines = SplitLines(bytes);
    ApplyKey(lines, sectionName, keyName, value);

    std::string out;
    out.reserve(bytes.size() + keyName.size() + value.size() + sectionName.size() + 8);
    for (const RawLine& line : lines) {
        out += line.text;
        out += line.eol;
    }
    std::error_code ec;
    if (!ReplaceFileContent(path_, out, ec)) return false;

    // Later reads through this object see what it wrote.
    lines_.clear();
    for (RawLine& line : lines) lines_.push_back(std::move(line.text));
    return true;
}

bool SetIniKey(std::vector<std::string>& lines, const std::string& section, const std::string& key,
               const std::string& value) {
    const std::string sectionName = Trim(section);
    const std::string keyName = Trim(key);
    if (!IsWritableKey(section, key, value, sectionName, keyName)) return false;
    std::vector<RawLine> raw;
    raw.reserve(lines.size() + 2);
    for (std::string& line : lines) raw.push_back({std::move(line), "\r\n"});
    ApplyKey(raw, sectionName, keyName, value);
    lines.clear();
    for (RawLine& line : raw) lines.push_back(std::move(line.text));
    return true;
}

bool IniFile::WriteInteger(const std::string& section, const std::string& key, std::int32_t value) {
    return WriteString(section, key, std::to_string(value));
}

bool IniFile::WriteBool(const std::string& section, const std::string& key, bool value) {
    return WriteString(section, key, value ? "1" : "0");
}

// The catalog's integer rule, without its leading blanks (values reach here trimmed).
std::optional<std::int32_t> ParseIniInteger(const std::string& text) {
    if (!text.empty() && text.front() == ' ') return std::nullopt;
    return ParseInteger(text);
}
