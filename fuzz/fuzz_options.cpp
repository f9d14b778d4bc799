// Arbitrary bytes as an entry's options fragment (apps.d/<key>/dosbox.conf). The bytes read must
// be their lines, and what is written must read back to the same options. Then a few setters,
// chosen and fed from the input (names and values of its own lines, and slices of its bytes),
// must keep what the header promises, each followed by the same round trip:
//   SetValue: the key reads back with its value (one line of it, none for an empty value), or the
//     call changes nothing and the name really could not be read back; no other key's value
//     changes, and no other line goes or moves, at most a header and a blank line come in;
//   the [quorvane] setters read back through their getters;
//   SetAutoexecLines: the start lines read back, and nothing outside [autoexec] changes (a line
//     that reads as a section header is no start line, for DOSBox either, and is left out of that);
//   the engine and ScummVM's settings read back, and [scummvm] never shows among DOSBox's settings.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "FuzzSupport.h"
#include "core/EntryOptions.h"
#include "core/TextUtil.h"

namespace {

void Check(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "options fuzz check failed: %s\n", what);
        std::abort();
    }
}

bool EqualNoCase(std::string_view a, std::string_view b) { return a.size() == b.size() && UpperAscii(a) == UpperAscii(b); }

bool HasBreak(std::string_view text) { return text.find_first_of("\r\n") != std::string_view::npos; }

// ---- a reader of the fragment written apart from the code under test -------------------------

struct ReadLine {
    enum class Kind { Other, Header, Key } kind = Kind::Other;
    std::string section;  // the section the line belongs to (a header: its own)
    std::string key, value;
};

std::vector<ReadLine> Read(const std::vector<std::string>& lines) {
    std::vector<ReadLine> out;
    std::string section;
    for (const std::string& line : lines) {
        ReadLine r;
        const std::string t = Trim(line);
        if (!t.empty() && t[0] == '[') {
            const std::size_t close = t.find(']');
            section = Trim(t.substr(1, close == std::string::npos ? std::string::npos : close - 1));
            r.kind = ReadLine::Kind::Header;
        } else if (!t.empty() && t[0] != '#' && t[0] != '%' && line.find('=') != std::string::npos) {
            r.key = Trim(line.substr(0, line.find('=')));
            r.value = Trim(line.substr(line.find('=') + 1));
            if (!r.key.empty()) r.kind = ReadLine::Kind::Key;
        }
        r.section = section;
        out.push_back(std::move(r));
    }
    return out;
}

bool IsKeyLine(const ReadLine& r, std::string_view section, std::string_view key) {
    return r.kind == ReadLine::Kind::Key && EqualNoCase(r.section, section) && EqualNoCase(r.key, key);
}

// A section and key written as a header and a key line read back as the same names.
bool ReadsBack(const std::string& section, const std::string& key) {
    if (section.empty() || key.empty()) return false;
    const std::vector<ReadLine> r = Read(Lines("[" + section + "]\r\n" + key + "=v\r\n"));
    return r.size() == 2 && r[1].kind == ReadLine::Kind::Key && r[1].section == section && r[1].key == key;
}

// ---- checks ----------------------------------------------------------------------------------

struct Snapshot {
    std::vector<std::string> lines;
    std::vector<ConfigSetting> settings;
    std::vector<std::string> autoexec;
    std::string name, program, dosbox, programFolder;
    std::vector<std::string> cd, floppy;
    bool replaces = false;
    bool scummvm = false, subtitles = false;
    std::string gameId, language, graphicsMode;
    bool operator==(const Snapshot&) const = default;
};

Snapshot Take(const EntryOptions& o) {
    return {o.Lines(), o.Settings(), o.AutoexecLines(), o.Name(), o.Program(), o.Dosbox(), o.ProgramFolder(),
            o.CdImages(), o.FloppyImages(), o.ReplacesStartLines(), o.UsesScummvm(), o.ScummvmSubtitles(),
            o.GameId(), o.ScummvmLanguage(), o.ScummvmGraphicsMode()};
}

// The bytes written read back to the same options, and are written the same once more.
void CheckRoundTrip(const EntryOptions& options) {
    for (const std::string& line : options.Lines()) Check(!HasBreak(line), "no line holds a line break");
    for (const ConfigSetting& setting : options.Settings())
        Check(!EqualNoCase(setting.section, kScummvmSection), "ScummVM's settings are no DOSBox settings");
    const std::string bytes = options.ToBytes();
    const EntryOptions back = EntryOptions::FromBytes(bytes);
    Check(Take(back) == Take(options), "the bytes written read back to the same options");
    Check(back.ToBytes() == bytes, "written again the same");
}

// No key but one changes its value: the first distinct keys of both line lists compared.
void CheckOtherValues(const EntryOptions& before, const EntryOptions& after, const std::string& section,
                      const std::string& key) {
    std::set<std::pair<std::string, std::string>> seen;
    for (const EntryOptions* o : {&before, &after})
        for (const ReadLine& r : Read(o->Lines())) {
            if (seen.size() == 32) return;
            if (r.kind != ReadLine::Kind::Key || IsKeyLine(r, section, key)) continue;
            if (!seen.insert({UpperAscii(r.section), UpperAscii(r.key)}).second) continue;
            Check(before.Value(r.section, r.key) == after.Value(r.section, r.key), "no other key's value changes");
        }
}

void CheckSetValue(EntryOptions& options, const std::string& section, const std::string& key, const std::string& value) {
    const std::vector<std::string> before = options.Lines();
    const std::vector<ReadLine> readBefore = Read(before);
    const EntryOptions old = options;
    const bool ok = options.SetValue(section, key, value);
    const std::string s = Trim(section), k = Trim(key), text = Trim(SingleLine(value));
    const bool readable = !HasBreak(section) && !HasBreak(key) && ReadsBack(s, k);
    Check(ok == readable, "a name is refused when it could not be read back, and only then");
    if (!ok) {
        Check(options.Lines() == before, "a refused name changes nothing");
        return;
    }
    const std::vector<std::string>& after = options.Lines();
    const std::vector<ReadLine> readAfter = Read(after);
    Check(options.Value(s, k) == text && options.HasKey(s, k) == !text.empty(), "the key reads back");

    std::size_t copies = 0;
    bool hadSection = false;
    std::vector<std::string> keptBefore, keptAfter;
    for (std::size_t i = 0; i < before.size(); ++i) {
        if (readBefore[i].kind == ReadLine::Kind::Header && EqualNoCase(readBefore[i].section, s)) hadSection = true;
        if (!IsKeyLine(readBefore[i], s, k)) keptBefore.push_back(before[i]);
    }
    for (std::size_t i = 0; i < after.size(); ++i) {
        if (IsKeyLine(readAfter[i], s, k)) ++copies;
        else keptAfter.push_back(after[i]);
    }
    Check(copies == (text.empty() ? 0u : 1u), "one line of the key, none for an empty value");
    // Every other line is kept in order; only a new section's header and blank lines come in.
    std::size_t at = 0, headers = 0, blanks = 0;
    for (const std::string& line : keptAfter) {
        if (at < keptBefore.size() && line == keptBefore[at]) ++at;
        else if (line == "[" + s + "]") ++headers;
        else if (line.empty()) ++blanks;
        else Check(false, "no line but a header and blanks comes in");
    }
    Check(at == keptBefore.size(), "every other line is kept in order");
    Check(headers <= 1 && blanks <= 1 && (headers == 0 || !hadSection) && (blanks == 0 || headers == 1),
          "a header, with a blank line, only for a new section");
    CheckOtherValues(old, options, s, k);
}

std::string Unquoted(std::string text) {
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"') return Trim(text.substr(1, text.size() - 2));
    return text;
}

// ---- choices taken from the input ------------------------------------------------------------

class Choices {
public:
    explicit Choices(std::string_view bytes) : bytes_(bytes) {
        std::uint64_t h = 1469598103934665603ull;
        for (const char c : bytes) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
        state_ = h;
    }
    std::uint64_t Next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    std::size_t Below(std::size_t n) { return n == 0 ? 0 : static_cast<std::size_t>(Next() % n); }
    // A few bytes of the input, line breaks and all.
    std::string Slice() {
        if (bytes_.empty()) return {};
        const std::size_t start = Below(bytes_.size());
        return std::string(bytes_.substr(start, Below(std::min<std::size_t>(24, bytes_.size() - start) + 1)));
    }
    const std::string& Pick(const std::vector<std::string>& pool) { return pool[Below(pool.size())]; }

private:
    std::string_view bytes_;
    std::uint64_t state_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    EntryOptions options = EntryOptions::FromBytes(bytes);
    Check(options.Lines() == Lines(std::string(bytes)), "the lines of the bytes");
    CheckRoundTrip(options);

    // Names and values as the fragment spells them, and the program's own.
    std::vector<std::string> sections{"quorvane", "Quorvane", "autoexec", "cpu", "sdl", "dosbox", " render ", "scummvm"};
    std::vector<std::string> keys{"name", "program", "dosbox", "programfolder", "cd", "floppy", "startlines",
                                  "cycles", "memsize", "Output", "engine", "gameid", "language", "gfx_mode", "subtitles"};
    std::vector<std::string> values{"", "replace", "max", "8", "\"/opt/dosbox x/dosbox\"", "/isos/a.cue; /isos/b.cue",
                                    "scummvm", "ScummVM", "sky:sky", "true"};
    for (const ReadLine& r : Read(options.Lines())) {
        if (sections.size() + keys.size() + values.size() > 96) break;
        if (r.kind == ReadLine::Kind::Header) sections.push_back(r.section);
        if (r.kind == ReadLine::Kind::Key) {
            keys.push_back(r.key);
            values.push_back(r.value);
        }
    }

    Choices choose(bytes);
    for (int step = 0; step < 6; ++step) {
        const auto text = [&] { return choose.Below(4) == 0 ? choose.Slice() : choose.Pick(values); };
        switch (choose.Below(8)) {
        case 0:
        case 1: {
            const std::string section = choose.Below(8) == 0 ? choose.Slice() : choose.Pick(sections);
            const std::string key = choose.Below(8) == 0 ? choose.Slice() : choose.Pick(keys);
            CheckSetValue(options, section, key, text());
            break;
        }
        case 2: {
            const std::string name = text(), program = text();
            options.SetEntry(name, program);
            Check(options.Name() == Trim(SingleLine(name)) && options.Program() == Trim(SingleLine(program)),
                  "the entry reads back");
            break;
        }
        case 3: {
            const std::string path = text();
            const bool dosbox = choose.Below(2) == 0;
            if (dosbox) options.SetDosbox(path);
            else options.SetProgramFolder(path);
            Check((dosbox ? options.Dosbox() : options.ProgramFolder()) == Unquoted(Trim(SingleLine(path))),
                  "a path reads back without its quotes");
            break;
        }
        case 4: {
            std::vector<std::string> items;
            for (std::size_t n = choose.Below(4); n > 0; --n) items.push_back(text());
            const bool cd = choose.Below(2) == 0;
            if (cd) options.SetCdImages(items);
            else options.SetFloppyImages(items);
            bool plain = true;
            std::vector<std::string> expected;
            for (const std::string& item : items) {
                plain = plain && item.find_first_of(";\"\r\n") == std::string::npos;
                if (!Trim(item).empty()) expected.push_back(Trim(item));
            }
            if (plain) Check((cd ? options.CdImages() : options.FloppyImages()) == expected, "the images read back");
            break;
        }
        case 5: {
            const bool replace = choose.Below(2) == 0;
            options.SetReplacesStartLines(replace);
            Check(options.ReplacesStartLines() == replace, "startlines reads back");
            break;
        }
        case 6: {
            const std::string value = text();
            const bool on = choose.Below(2) == 0;
            const Snapshot before = Take(options);
            switch (choose.Below(5)) {
            case 0:
                options.SetUsesScummvm(on);
                Check(options.UsesScummvm() == on, "the engine reads back");
                break;
            case 1:
                options.SetGameId(value);
                Check(options.GameId() == Trim(SingleLine(value)), "the game id reads back");
                break;
            case 2:
                options.SetScummvmLanguage(value);
                Check(options.ScummvmLanguage() == Trim(SingleLine(value)), "the language reads back");
                break;
            case 3:
                options.SetScummvmGraphicsMode(value);
                Check(options.ScummvmGraphicsMode() == Trim(SingleLine(value)), "the graphics mode reads back");
                break;
            default:
                options.SetScummvmSubtitles(on);
                Check(options.ScummvmSubtitles() == on, "subtitles read back");
                break;
            }
            Check(options.Settings() == before.settings && options.AutoexecLines() == before.autoexec,
                  "DOSBox's settings and the start lines stay");
            break;
        }
        default: {
            std::vector<std::string> lines;
            for (std::size_t n = choose.Below(5); n > 0; --n) lines.push_back(choose.Below(3) ? choose.Slice() : choose.Pick(values));
            const Snapshot before = Take(options);
            options.SetAutoexecLines(lines);
            std::vector<std::string> expected;
            bool headerLike = false;
            for (const std::string& line : lines)
                if (!Trim(line).empty()) {
                    expected.push_back(SingleLine(line));
                    headerLike = headerLike || Trim(SingleLine(line))[0] == '[';
                }
            if (!headerLike) {
                Check(options.AutoexecLines() == expected, "the start lines read back");
                const Snapshot after = Take(options);
                Check(after.settings == before.settings && after.name == before.name &&
                          after.program == before.program && after.dosbox == before.dosbox &&
                          after.programFolder == before.programFolder && after.cd == before.cd &&
                          after.floppy == before.floppy && after.replaces == before.replaces,
                      "nothing outside [autoexec] changes");
            }
            break;
        }
        }
        CheckRoundTrip(options);
    }
    return 0;
}
