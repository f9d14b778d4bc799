// A line-preserving INI file in the style of the private-profile functions. Section and key
// names match without regard to ASCII letter case. Reading takes a snapshot of the file when the
// object is made (or on Reload); each write re-reads the file, changes one line and writes it
// back, so nothing is held open and every other line stays byte for byte.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class IniFile {
public:
    explicit IniFile(std::string path);

    const std::string& Path() const { return path_; }
    void Reload();

    std::string ReadString(const std::string& section, const std::string& key, const std::string& def) const;
    // Decimal with an optional sign, or hexadecimal after "$", "x", "X", "0x", "0X"; anything
    // else, or a missing key, gives the default.
    std::int32_t ReadInteger(const std::string& section, const std::string& key, std::int32_t def) const;
    // True when the integer value is not zero; a missing or non-integer value gives the default.
    bool ReadBool(const std::string& section, const std::string& key, bool def) const;

    // Replaces the key's value, or adds the key after the last non-blank line of its section, or
    // adds the section at the end of the file. Lines written end with CR LF. Returns false when
    // the file cannot be written.
    bool WriteString(const std::string& section, const std::string& key, const std::string& value);
    bool WriteInteger(const std::string& section, const std::string& key, std::int32_t value);
    bool WriteBool(const std::string& section, const std::string& key, bool value);

private:
    std::string path_;
    std::vector<std::string> lines_;  // snapshot for reading, line ends removed
};

// Applies one key write of WriteString to lines held in memory, each of which is written with CR LF
// after it. Returns false for the names and values WriteString refuses; the lines stay as they were.
bool SetIniKey(std::vector<std::string>& lines, const std::string& section, const std::string& key,
               const std::string& value);

// The integer value forms of the settings file; empty when the text is not such an integer.
std::optional<std::int32_t> ParseIniInteger(const std::string& text);

// True for a section header line ("[name]", blanks around allowed); `name` gets the trimmed name,
// up to the first "]" or to the end of the line when there is none.
bool SectionName(const std::string& line, std::string& name);
