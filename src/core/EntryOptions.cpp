/*
 * Holds a configuration fragment as a plain list of lines and answers each question by scanning it
 * again, so there is no parsed copy to keep in step with edits. Reading goes from bytes through
 * FromBytes to the typed getters; changes go through SetValue or SetAutoexecLines and back out
 * through ToBytes. The store functions at the end tie a fragment to its entry's folder, and both
 * writing functions set the entry's name and program just before saving. The getters and setters
 * touch no files, so an edit lasts only once the fragment is written.
 */
#include "core/EntryOptions.h"

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <iterator>
#include <optional>

#include "core/FileIO.h"
#include "core/FileLocations.h"
#include "core/GameLibrary.h"
#include "core/IniFile.h"
#include "core/RunConfig.h"
#include "core/TextUtil.h"

namespace fs = std::filesystem;

namespace {

// The length test spares the upper-case copies for most unequal names.
bool EqualNoCase(std::string_view a, std::string_view b) { return a.size() == b.size() && UpperAscii(a) == UpperAscii(b); }

bool IsComment(const std::string& line) {
    const std::string t = Trim(line);
    return !t.empty() && (t[0] == '#' || t[0] == '%');
}

// Splits at the first "=", so "set=a=b" gives the key "set" and the value "a=b". The outputs mean
// something only after true: "=5" returns false but has already overwritten both.
bool KeyValue(const std::string& line, std::string& key, std::string& value) {
    std::string ignored;
    const std::size_t eq = line.find('=');
    if (eq == std::string::npos || SectionName(line, ignored) || IsComment(line)) return false;
    key = Trim(std::string_view(line).substr(0, eq));
    value = Trim(std::string_view(line).substr(eq + 1));
    return !key.empty();
}

// The section each line belongs to (empty before the first header); a header belongs to its own.
std::vector<std::string> SectionOfLines(const std::vector<std::string>& lines) {
    // The result has one item per line, so callers can use the same index for both lists. It is a
    // snapshot: after lines are inserted or erased the indexes no longer agree.
    std::vector<std::string> sections;
    sections.reserve(lines.size());
    std::string current;
    for (const std::string& line : lines) {
        std::string name;
        if (SectionName(line, name)) current = name;
        sections.push_back(current);
    }
    return sections;
}

bool IsHeader(const std::string& line) {
    std::string ignored;
    return SectionName(line, ignored);
}

// One pair of double quotes around a path is not part of it.
std::string Unquoted(std::string text) {
    // The length test keeps a lone quote, which is both first and last character, from being taken
    // for a pair. Blanks just inside the quotes go too.
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"') return Trim(text.substr(1, text.size() - 2));
    return text;
}

bool HasLineBreak(std::string_view text) { return text.find_first_of("\r\n") != std::string_view::npos; }

}  // namespace

std::string OptionsFilePath(const std::string& optionsFolder) { return optionsFolder + kOptionsFileName; }

std::string CapturesFolderPath(const std::string& optionsFolder) { return optionsFolder + kCapturesFolderName; }

// ---- the fragment ---------------------------------------------------------------

EntryOptions EntryOptions::FromBytes(std::string_view bytes) {
    EntryOptions options;
    options.lines_ = SplitLines(bytes);
    return options;
}

std::string EntryOptions::ToBytes() const {
    std::string bytes;
    for (const std::string& line : lines_) {
        bytes += line;
        bytes += "\r\n";
    }
    return bytes;
}

std::string EntryOptions::Value(const std::string& section, const std::string& key) const {
    const std::vector<std::string> sections = SectionOfLines(lines_);
    std::string found;
    std::string name, value;
    // The scan runs on past a match so that the last one wins, across repeated sections too. A
    // last "key=" with nothing after it thus hides an earlier value.
    for (std::size_t i = 0; i < lines_.size(); ++i)
        if (EqualNoCase(sections[i], section) && KeyValue(lines_[i], name, value) && EqualNoCase(name, key))
            found = value;
    return found;
}

// Tells a key present with an empty value from a missing one; Value returns an empty string for
// both.
bool EntryOptions::HasKey(const std::string& section, const std::string& key) const {
    const std::vector<std::string> sections = SectionOfLines(lines_);
    std::string name, value;
    for (std::size_t i = 0; i < lines_.size(); ++i)
        if (EqualNoCase(sections[i], section) && KeyValue(lines_[i], name, value) && EqualNoCase(name, key))
            return true;
    return false;
}

bool EntryOptions::SetValue(const std::string& section, const std::string& key, const std::string& value) {
    const std::string sectionName = Trim(section);
    const std::string keyName = Trim(key);
    // Line breaks are looked for in the untrimmed names, so one at either end is refused as well.
    if (sectionName.empty() || keyName.empty() || HasLineBreak(section) || HasLineBreak(key)) return false;
    // A "]" could end the header early, and a key "a=b" set to "c" would be read back as key "a"
    // with the value "b=c".
    if (sectionName.find(']') != std::string::npos || keyName.find('=') != std::string::npos) return false;
    // Such a key would make its line a header or a comment. The emptiness test above makes
    // keyName[0] valid here.
    if (keyName[0] == '[' || keyName[0] == '#' || keyName[0] == '%') return false;
    const std::string text = Trim(SingleLine(value));

    const std::vector<std::string> sections = SectionOfLines(lines_);
    // Collected in rising order over every section of this name. With matches 3, 7 and 9, a new
    // value erases 9, then 7, and keeps 3 to be rewritten; an empty value erases all three.
    std::vector<std::size_t> matches;
    std::optional<std::size_t> firstHeader;
    std::string name, ignored;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        if (!EqualNoCase(sections[i], sectionName)) continue;
        if (IsHeader(lines_[i])) {
            if (!firstHeader) firstHeader = i;
        } else if (KeyValue(lines_[i], name, ignored) && EqualNoCase(name, keyName)) {
            matches.push_back(i);
        }
    }
    // Later copies go first, so the indexes before them stay valid.
    for (std::size_t m = matches.size(); m > (text.empty() ? 0 : 1); --m)
        lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(matches[m - 1]));
    // Removing a key that was not there also counts as success, and no section is added for it.
    if (text.empty()) return true;
    if (!matches.empty()) {
        const std::string& old = lines_[matches.front()];
        // The key keeps the file's spelling while the blanks around it go: "Cycles = 3000" set to
        // "max" becomes "Cycles=max".
        lines_[matches.front()] = Trim(std::string_view(old).substr(0, old.find('='))) + "=" + text;
        return true;
    }
    if (firstHeader) {
        // Finds the last line with content in the first such section, so the new key goes before
        // the blank lines that end it. With the header at 2, a key at 3, a blank at 4 and the next
        // header at 5, it is inserted at 4.
        std::size_t last = *firstHeader;
        for (std::size_t i = *firstHeader + 1; i < lines_.size() && !IsHeader(lines_[i]); ++i)
            if (!Trim(lines_[i]).empty()) last = i;
        lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(last + 1), keyName + "=" + text);
        return true;
    }
    if (EqualNoCase(sectionName, kOptionsSection)) {
        // What the file belongs to comes first, where people look: in front of the first section.
        // Lines before any header belong to no section and stay so (in front of them the section
        // would take in their keys, and a name= among them would win over this one).
        const auto first = std::find_if(lines_.begin(), lines_.end(), IsHeader);
        if (first != lines_.end()) {
            // The empty last item becomes the blank line that parts the new section from the
            // header it is put in front of.
            const std::string head[] = {"[" + sectionName + "]", keyName + "=" + text, ""};
            lines_.insert(first, std::begin(head), std::end(head));
            return true;
        }
    }
    // Also reached for the options section when the file has no header at all. The blank line is
    // added only after a line with content, so an empty file does not start with one.
    if (!lines_.empty() && !Trim(lines_.back()).empty()) lines_.emplace_back();
    lines_.push_back("[" + sectionName + "]");
    lines_.push_back(keyName + "=" + text);
    return true;
}

// The results can be ignored because these fixed names pass SetValue's checks. An empty name or
// program removes its key.
void EntryOptions::SetEntry(const std::string& name, const std::string& program) {
    SetValue(kOptionsSection, "name", name);
    SetValue(kOptionsSection, "program", program);
}

bool EntryOptions::ReplacesStartLines() const { return EqualNoCase(Value(kOptionsSection, kStartLinesKey), "replace"); }

std::string EntryOptions::PathValue(const std::string& key) const { return Unquoted(Value(kOptionsSection, key)); }

std::vector<std::string> EntryOptions::ListValue(const std::string& key) const {
    std::vector<std::string> items;
    const std::string text = Value(kOptionsSection, key);
    std::size_t start = 0;
    // For "a;b" the start goes 0, 2, 4 and the loop ends at 4, past the length of 3. A start equal
    // to the length is still valid for substr and yields an empty item, which is dropped. The text
    // is cut before quotes are removed, so quotes do not protect a ";".
    while (start <= text.size()) {
        std::size_t end = text.find(';', start);
        if (end == std::string::npos) end = text.size();
        std::string item = Unquoted(Trim(std::string_view(text).substr(start, end - start)));
        if (!item.empty()) items.push_back(std::move(item));
        start = end + 1;
    }
    return items;
}

// The ";" is written only once there is text before it, so "a.iso", " ", "b.iso" gives
// "a.iso;b.iso". A list with nothing but blank items removes the key.
void EntryOptions::SetListValue(const std::string& key, const std::vector<std::string>& items) {
    std::string text;
    for (const std::string& item : items) {
        if (Trim(item).empty()) continue;
        if (!text.empty()) text += ';';
        text += item;
    }
    SetValue(kOptionsSection, key, text);
}

// Lines come back untrimmed, and comment lines are included.
std::vector<std::string> EntryOptions::AutoexecLines() const {
    const std::vector<std::string> sections = SectionOfLines(lines_);
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < lines_.size(); ++i)
        if (EqualNoCase(sections[i], kAutoexecSection) && !IsHeader(lines_[i]) && !Trim(lines_[i]).empty())
            lines.push_back(lines_[i]);
    return lines;
}

void EntryOptions::SetAutoexecLines(const std::vector<std::string>& lines) {
    std::vector<std::string> body;
    for (const std::string& line : lines)
        if (!Trim(line).empty()) body.push_back(SingleLine(line));

    // The spans [header, next header) of every [autoexec] section.
    std::vector<std::pair<std::size_t, std::size_t>> spans;
    std::string name;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        if (!SectionName(lines_[i], name) || !EqualNoCase(name, kAutoexecSection)) continue;
        std::size_t end = i + 1;
        while (end < lines_.size() && !IsHeader(lines_[end])) ++end;
        spans.emplace_back(i, end);
    }
    // With no section and nothing to put, the fragment stays as it is and gains no empty header.
    if (spans.empty()) {
        if (body.empty()) return;
        if (!lines_.empty() && !Trim(lines_.back()).empty()) lines_.emplace_back();
        lines_.emplace_back("[autoexec]");
        lines_.insert(lines_.end(), body.begin(), body.end());
        return;
    }
    // Works from the last span to the second, so the indexes of the spans still to be handled, the
    // first one included, stay right.
    for (std::size_t s = spans.size(); s > 1; --s) {
        auto [first, end] = spans[s - 1];
        // The blank lines in front of a following header stay there.
        if (end < lines_.size())
            while (end > first + 1 && Trim(lines_[end - 1]).empty()) --end;
        lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(first), lines_.begin() + static_cast<std::ptrdiff_t>(end));
    }
    const auto [header, end] = spans.front();
    // Must be asked after the later sections are gone: if they were all that followed, the first
    // one now ends the file and needs no blank line.
    const bool sectionFollows = end < lines_.size();
    if (sectionFollows) body.emplace_back();  // a blank line before the next header, as DOSBox writes it
    lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(header + 1), lines_.begin() + static_cast<std::ptrdiff_t>(end));
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(header + 1), body.begin(), body.end());
}

bool EntryOptions::UsesScummvm() const { return EqualNoCase(Value(kOptionsSection, kEngineKey), kScummvmEngine); }

// Accepts more spellings than the setter writes, for files edited by hand; any other value counts
// as off.
bool EntryOptions::ScummvmSubtitles() const {
    const std::string value = Value(kScummvmSection, kScummvmSubtitlesKey);
    return EqualNoCase(value, "true") || value == "1" || EqualNoCase(value, "yes");
}

// Repeated keys are all returned, in file order, so whoever applies them must let the later one
// win to agree with Value. Keys in front of the first header are left out.
std::vector<ConfigSetting> EntryOptions::Settings() const {
    std::vector<ConfigSetting> settings;
    std::string current;
    std::string key, value;
    for (const std::string& line : lines_) {
        if (SectionName(line, current)) continue;
        if (current.empty() || EqualNoCase(current, kOptionsSection) || EqualNoCase(current, kAutoexecSection) ||
            EqualNoCase(current, kScummvmSection))
            continue;
        if (KeyValue(line, key, value)) settings.push_back({current, key, value});
    }
    return settings;
}

// ---- the store ------------------------------------------------------------------

StoredOptions ReadEntryOptions(const std::string& catalogFile, std::string_view name, std::string_view program,
                               PathStyle style) {
    StoredOptions stored;
    stored.folder = EntryFolderFor(catalogFile, name, program, style);
    // A folder that holds only the play history and game details gives no options.
    if (!EntryFolderHoldsOptions(stored.folder)) return stored;
    std::string bytes;
    std::error_code ec;
    bool opened = false;
    if (!ReadFileBytes(OptionsFilePath(stored.folder), bytes, ec, opened)) {
        // Only a file that is not there counts as an empty fragment. Any other failure is reported
        // as Unreadable, so that existing options are not mistaken for none.
        if (!opened && ec == std::errc::no_such_file_or_directory) {
            stored.state = OptionsState::Present;
            return stored;
        }
        stored.state = OptionsState::Unreadable;
        stored.errorText = ec.message();
        return stored;
    }
    stored.state = OptionsState::Present;
    stored.options = EntryOptions::FromBytes(bytes);
    return stored;
}

// The options are taken by value, so setting the entry's name and program does not alter the
// caller's copy. The folder must exist before the file can be put in it.
bool WriteEntryOptions(const std::string& catalogFile, const std::string& name, const std::string& program,
                       EntryOptions options, std::error_code& ec, PathStyle style) {
    const std::string folder = EntryFolderFor(catalogFile, name, program, style);
    if (!MakeEntryFolder(folder, ec)) return false;
    options.SetEntry(name, program);
    return ReplaceFileContent(OptionsFilePath(folder), options.ToBytes(), ec);
}

// Without an options file nothing is created and the result is empty, as on success. A failed read
// returns before anything is written, so the file is not replaced by an empty fragment.
std::string RenameOptionsEntry(const std::string& optionsFolder, const std::string& name, const std::string& program) {
    const std::string file = OptionsFilePath(optionsFolder);
    if (!FileExists(file)) return {};
    std::string bytes;
    std::error_code ec;
    bool opened = false;
    if (!ReadFileBytes(file, bytes, ec, opened)) return ec.message();
    EntryOptions options = EntryOptions::FromBytes(bytes);
    options.SetEntry(name, program);
    if (!ReplaceFileContent(file, options.ToBytes(), ec)) return ec.message();
    return {};
}
