#include "core/DfendLibrary.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <system_error>

#include "core/FileIO.h"
#include "core/GogGame.h"
#include "core/IniFile.h"
#include "core/Texts.h"
#include "core/TextUtil.h"

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kMaxProfileBytes = std::size_t{1} << 20;

bool EqualNoCase(std::string_view a, std::string_view b) { return a.size() == b.size() && UpperAscii(a) == UpperAscii(b); }
bool EndsWithNoCase(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && EqualNoCase(text.substr(text.size() - end.size()), end);
}

// A profile's keys by upper-case section and key; of a key given twice the last counts.
using Profile = std::map<std::pair<std::string, std::string>, std::string>;

std::string Get(const Profile& profile, const char* section, const std::string& key) {
    const auto found = profile.find({UpperAscii(section), UpperAscii(key)});
    return found == profile.end() ? std::string() : found->second;
}

// Profile keys that are DOSBox settings: [section] key as the profile names it, the DOSBox key,
// and whether the profile writes it as 0 or 1. The window keys are left to Settings.
struct SettingKey {
    const char* section;
    const char* key;
    const char* dosboxKey;
    bool boolean;
};
constexpr SettingKey kSettings[] = {
    {"dosbox", "machine", "machine", false},        {"dosbox", "memsize", "memsize", false},
    {"cpu", "core", "core", false},                 {"cpu", "cycles", "cycles", false},
    {"cpu", "type", "cputype", false},              {"cpu", "cyclesup", "cycleup", false},
    {"cpu", "cyclesdown", "cycledown", false},      {"render", "frameskip", "frameskip", false},
    {"render", "aspect", "aspect", true},           {"render", "scaler", "scaler", false},
    {"dos", "xms", "xms", true},                    {"dos", "ems", "ems", true},
    {"dos", "umb", "umb", true},                    {"dos", "keyboardlayout", "keyboardlayout", false},
    {"mixer", "nosound", "nosound", true},          {"mixer", "rate", "rate", false},
    {"mixer", "blocksize", "blocksize", false},     {"mixer", "prebuffer", "prebuffer", false},
    {"sblaster", "sbtype", "sbtype", false},        {"sblaster", "sbbase", "sbbase", false},
    {"sblaster", "irq", "irq", false},              {"sblaster", "dma", "dma", false},
    {"sblaster", "hdma", "hdma", false},            {"sblaster", "mixer", "sbmixer", true},
    {"sblaster", "oplmode", "oplmode", false},      {"sblaster", "oplemu", "oplemu", false},
    {"sblaster", "oplrate", "oplrate", false},      {"gus", "gus", "gus", true},
    {"gus", "gusrate", "gusrate", false},           {"gus", "gusbase", "gusbase", false},
    {"gus", "irq1", "gusirq", false},               {"gus", "dma1", "gusdma", false},
    {"gus", "ultradir", "ultradir", false},         {"speaker", "pcspeaker", "pcspeaker", true},
    {"speaker", "pcrate", "pcrate", false},         {"speaker", "tandy", "tandy", false},
    {"speaker", "tandyrate", "tandyrate", false},   {"speaker", "disney", "disney", true},
    {"midi", "mpu401", "mpu401", false},            {"midi", "device", "mididevice", false},
    {"midi", "config", "midiconfig", false},        {"joystick", "joysticktype", "joysticktype", false},
    {"joystick", "timed", "timed", true},           {"joystick", "autofire", "autofire", true},
    {"joystick", "swap34", "swap34", true},         {"joystick", "buttonwrap", "buttonwrap", true},
    {"serial", "serial1", "serial1", false},        {"serial", "serial2", "serial2", false},
    {"serial", "serial3", "serial3", false},        {"serial", "serial4", "serial4", false},
    {"ipx", "ipx", "ipx", true},
};

std::vector<std::string> SplitOn(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) return parts;
        start = end + 1;
    }
}

// The lines of a value that holds several (escaped CR LF), blank ones left out.
std::vector<std::string> ValueLines(const std::string& value) {
    std::vector<std::string> lines;
    const EntryOptions text = EntryOptions::FromBytes(UnescapeDfendValue(value));
    for (const std::string& line : text.Lines())
        if (!Trim(line).empty()) lines.push_back(Trim(line));
    return lines;
}

std::string Quoted(const std::string& path) { return "\"" + path + "\""; }

struct Drive {
    char letter = 0;
    std::string folder;  // a mounted folder (empty for an image)
};

}  // namespace

std::string UnescapeDfendValue(std::string_view value) {
    std::string out;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] == '[') {
            const std::string_view rest = value.substr(i);
            const char* replacement = rest.starts_with("[13]") ? "\r" : rest.starts_with("[10]") ? "\n"
                                      : rest.starts_with("[61]") ? "=" : nullptr;
            if (replacement != nullptr) {
                out += replacement;
                i += 3;
                continue;
            }
        }
        out += value[i];
    }
    return out;
}

LibraryRead ParseDfendProfile(std::string_view bytes, const std::string& file, const LibraryPaths& paths) {
    LibraryRead read;
    LibraryProblem damaged;
    damaged.kind = LibraryProblem::Kind::DamagedFile;
    damaged.file = file;

    Profile profile;
    const EntryOptions text = EntryOptions::FromBytes(bytes);
    std::string section;
    int lineNumber = 0;
    for (const std::string& line : text.Lines()) {
        ++lineNumber;
        const std::string trimmed = Trim(line);
        std::string name;
        if (line.find('\0') != std::string::npos) {
            damaged.line = lineNumber;
            damaged.text = Texts::Tr(Texts::DfendNulByte);
            return {{}, {damaged}};
        }
        if (trimmed.empty() || trimmed.front() == ';' || trimmed.front() == '#') continue;
        if (SectionName(trimmed, name)) {
            section = UpperAscii(name);
            continue;
        }
        const std::size_t equals = trimmed.find('=');
        if (equals == std::string::npos || section.empty()) {
            damaged.line = lineNumber;
            damaged.element = section.empty() ? "" : "[" + section + "]";
            damaged.text = Texts::Tr(section.empty() ? Texts::DfendKeyBeforeSection : Texts::DfendNoKeyValue);
            return {{}, {damaged}};
        }
        profile[{section, UpperAscii(Trim(trimmed.substr(0, equals)))}] = Trim(trimmed.substr(equals + 1));
    }

    ImportedGame game;
    game.source = file;
    const std::string fileName = file.substr(file.find_last_of("/\\") + 1);
    game.id = fileName;
    game.name = Trim(SingleLine(UnescapeDfendValue(Get(profile, "ExtraInfo", "Name"))));
    if (game.name.empty()) game.name = EndsWithNoCase(fileName, ".prof") ? fileName.substr(0, fileName.size() - 5) : fileName;
    LibraryProblem ofGame;
    ofGame.file = file;
    ofGame.game = game.name;
    auto notBrought = [&](const std::string& element, std::string why) {
        LibraryProblem problem = ofGame;
        problem.element = element;
        problem.text = std::move(why);
        read.problems.push_back(std::move(problem));
    };

    const std::string mode = Get(profile, "Extra", "ProfileMode");
    if (!mode.empty() && !EqualNoCase(mode, "DOSBox")) {
        notBrought("[Extra] ProfileMode", FormatText(Texts::Tr(Texts::DfendOtherMode), {SingleLine(mode)}));
        return read;
    }
    const std::string exe = Get(profile, "Extra", "Exe");
    if (exe.empty()) {
        notBrought("[Extra] Exe", Texts::Tr(Texts::DfendNoProgram));
        return read;
    }

    // The drives, in their order.
    std::vector<std::string> startLines;
    std::vector<Drive> drives;
    std::vector<std::string> cdImages, floppyImages;
    const int mounts = std::clamp(ParseInteger(Get(profile, "Extra", "NrOfMounts")).value_or(10), 0, 10);
    for (int i = 0; i < mounts; ++i) {
        const std::string key = std::to_string(i);
        const std::string value = Get(profile, "Extra", key);
        if (value.empty()) continue;
        const std::vector<std::string> fields = SplitOn(value, ';');
        const std::string element = "[Extra] " + key;
        if (fields.size() < 3 || fields[2].size() != 1) {
            notBrought(element, FormatText(Texts::Tr(Texts::DfendDriveUnreadable), {SingleLine(value)}));
            continue;
        }
        const std::string type = UpperAscii(fields[1]);
        const char letter = UpperAsciiLetter(fields[2][0]);
        if (letter < 'A' || letter > 'Z') {
            notBrought(element, Texts::Tr(Texts::DfendControllerImage));
            continue;
        }
        if (EqualNoCase(fields[0], "ASK")) {
            notBrought(element, Texts::Tr(Texts::DfendAskedCdDrive));
            continue;
        }
        const std::optional<std::string> path = paths.Resolve(fields[0]);
        if (!path) {
            notBrought(element, FormatText(Texts::Tr(Texts::DfendDriveOutside), {SingleLine(fields[0])}));
            continue;
        }
        if (path->find('"') != std::string::npos) {
            notBrought(element, Texts::Tr(Texts::LibraryDriveWithQuote));
            continue;
        }
        const std::string drive(1, letter);
        if (type == "DRIVE") {
            startLines.push_back("MOUNT " + drive + " " + Quoted(*path));
            drives.push_back({letter, *path});
        } else if (type == "CDROM") {
            startLines.push_back("MOUNT " + drive + " " + Quoted(*path) + " -t cdrom");
            drives.push_back({letter, *path});
        } else if (type == "FLOPPY") {
            startLines.push_back("MOUNT " + drive + " " + Quoted(*path) + " -t floppy");
            drives.push_back({letter, *path});
        } else if (type == "CDROMIMAGE") {
            startLines.push_back("IMGMOUNT " + drive + " " + Quoted(*path) + " -t iso");
            cdImages.push_back(*path);
            drives.push_back({letter, {}});
        } else if (type == "FLOPPYIMAGE") {
            startLines.push_back("IMGMOUNT " + drive + " " + Quoted(*path) + " -t floppy");
            floppyImages.push_back(*path);
            drives.push_back({letter, {}});
        } else if (type == "IMAGE") {
            startLines.push_back("IMGMOUNT " + drive + " " + Quoted(*path) + " -t hdd");
            drives.push_back({letter, {}});
        } else {
            notBrought(element, FormatText(Texts::Tr(Texts::DfendDriveType), {SingleLine(fields[1])}));
        }
    }

    // The program: below the data folder, else (a bare name) on the C: drive.
    std::optional<std::string> program = paths.Resolve(exe);
    if ((!program || !fs::exists(*TextPath(*program))) && exe.find_first_of("\\/") == std::string::npos)
        for (const Drive& drive : drives)
            if (drive.letter == 'C' && !drive.folder.empty())
                if (std::optional<std::string> onDrive = paths.Resolve(exe, drive.folder)) program = onDrive;
    if (!program) {
        notBrought("[Extra] Exe", FormatText(Texts::Tr(Texts::LibraryProgramOutside), {SingleLine(exe)}));
        return read;
    }
    if (*program == paths.Root()) {
        notBrought("[Extra] Exe", FormatText(Texts::Tr(Texts::DfendProgramNoFile), {SingleLine(exe)}));
        return read;
    }
    game.program = *program;
    game.parameters = Trim(SingleLine(UnescapeDfendValue(Get(profile, "Extra", "GameParameters"))));
    game.workingFolder = game.program.substr(0, game.program.find_last_of("/\\"));

    // Start lines of its own when a drive holds the program: the drives, the environment, the
    // profile's autoexec, the program on its drive, the finalisation.
    const Drive* home = nullptr;
    for (const Drive& drive : drives)
        if (!drive.folder.empty() && game.program.size() > drive.folder.size() &&
            game.program.compare(0, drive.folder.size(), drive.folder) == 0 &&
            (game.program[drive.folder.size()] == '/' || drive.folder.back() == '/'))
            home = &drive;
    if (home != nullptr) {
        for (const std::string& line : ValueLines(Get(profile, "Extra", "Environment")))
            startLines.push_back("SET " + line);
        // The profile's own lines may mount as well: only places below the library.
        LibraryProblem ofLines = ofGame;
        ofLines.element = "[Extra] autoexec";
        for (const std::string& line :
             MountsInsideLibrary(ValueLines(Get(profile, "Extra", "autoexec")), paths, {}, ofLines, read.problems))
            startLines.push_back(line);
        std::string dosPath = game.program.substr(home->folder.size());
        std::replace(dosPath.begin(), dosPath.end(), '/', '\\');
        if (!dosPath.starts_with('\\')) dosPath.insert(0, 1, '\\');
        const std::size_t slash = dosPath.rfind('\\');
        startLines.push_back(std::string(1, home->letter) + ":");
        startLines.push_back("CD " + UpperAscii(slash == 0 ? "\\" : dosPath.substr(0, slash)));
        std::string run = UpperAscii(dosPath.substr(slash + 1));
        if (!game.parameters.empty()) run += " " + game.parameters;
        run = EndsWithNoCase(run.substr(0, run.find(' ')), ".BAT") ? "CALL " + run : run;
        ofLines.element = "[Extra] GameParameters";
        for (const std::string& line : MountsInsideLibrary({run}, paths, {}, ofLines, read.problems))
            startLines.push_back(line);
        ofLines.element = "[Extra] Finalization";
        for (const std::string& line :
             MountsInsideLibrary(ValueLines(Get(profile, "Extra", "Finalization")), paths, {}, ofLines, read.problems))
            startLines.push_back(line);
        game.options.SetReplacesStartLines(true);
        game.options.SetAutoexecLines(startLines);
    } else {
        game.options.SetCdImages(cdImages);
        game.options.SetFloppyImages(floppyImages);
    }
    if (!Get(profile, "Extra", "BootImage").empty())
        notBrought("[Extra] BootImage", Texts::Tr(Texts::DfendBootImage));

    for (const SettingKey& setting : kSettings) {
        std::string value = Get(profile, setting.section, setting.key);
        if (value.empty() || EqualNoCase(value, "default")) continue;
        if (setting.boolean) value = value == "0" ? "false" : value == "1" ? "true" : value;
        if (DiffersFromDosboxDefault(setting.section, setting.dosboxKey, value))
            game.options.SetValue(setting.section, setting.dosboxKey, SingleLine(value));
    }
    // Lines of DOSBox's own configuration, added after the profile's settings.
    const EntryOptions custom = EntryOptions::FromBytes(UnescapeDfendValue(Get(profile, "Extra", "CustomSettings")));
    for (const ConfigSetting& setting : custom.Settings()) game.options.SetValue(setting.section, setting.key, setting.value);

    game.info.genre = Trim(SingleLine(UnescapeDfendValue(Get(profile, "ExtraInfo", "Genre"))));
    game.info.developer = Trim(SingleLine(UnescapeDfendValue(Get(profile, "ExtraInfo", "Developer"))));
    game.info.publisher = Trim(SingleLine(UnescapeDfendValue(Get(profile, "ExtraInfo", "Publisher"))));
    game.info.year = YearOfDate(Get(profile, "ExtraInfo", "Year"));
    game.info.favourite = Get(profile, "ExtraInfo", "Favorite") == "1";
    game.info.notes = Trim(UnescapeDfendValue(Get(profile, "ExtraInfo", "Notes")));
    game.group = game.info.genre;
    read.games.push_back(std::move(game));
    return read;
}

bool HoldsDfendLibrary(const std::string& root) {
    const LibraryPaths paths(root);
    const std::optional<std::string> confs = paths.Resolve("Confs");
    const std::optional<fs::path> folder = confs ? TextPath(*confs) : std::nullopt;
    if (!folder) return false;
    std::error_code ec;
    for (fs::directory_iterator it(*folder, ec), end; !ec && it != end; it.increment(ec))
        if (EndsWithNoCase(PathText(it->path().filename()).value_or(""), ".prof")) return true;
    return false;
}

std::vector<std::string> DfendNotBroughtOver() {
    return TranslatedLines({
        QT_TRANSLATE_NOOP("Texts", "Play statistics are not brought over: D-Fend Reloaded keeps none in its profiles."),
        QT_TRANSLATE_NOOP("Texts", "ScummVM and Windows profiles are not brought over."),
        QT_TRANSLATE_NOOP("Texts", "Setup programs, extra programs, the commands run before and after DOSBox, and the choice of "
                                   "DOSBox build are not brought over."),
        QT_TRANSLATE_NOOP("Texts", "Profile keys of D-Fend Reloaded's own without a DOSBox 0.74 setting (mouse, lock keys, DOS32A, "
                                   "printer, glide) are not brought over."),
    });
}

LibraryRead ReadDfendLibrary(const std::string& root) {
    LibraryRead read;
    const LibraryPaths paths(root);
    const std::optional<std::string> confs = paths.Resolve("Confs");
    std::vector<std::string> files;
    std::error_code ec;
    if (const std::optional<fs::path> folder = confs ? TextPath(*confs) : std::nullopt)
        for (fs::directory_iterator it(*folder, ec), end; !ec && it != end; it.increment(ec)) {
            const std::optional<std::string> path = PathText(it->path());
            std::error_code typeError;
            if (path && EndsWithNoCase(*path, ".prof") && it->is_regular_file(typeError) && paths.Inside(*path))
                files.push_back(*path);
        }
    if (files.empty()) {
        LibraryProblem none;
        none.kind = LibraryProblem::Kind::DamagedFile;
        none.file = root + "/Confs";
        none.text = FormatText(Texts::Tr(Texts::DfendNoProfile), {".prof"});
        read.problems.push_back(std::move(none));
        return read;
    }
    std::sort(files.begin(), files.end());
    for (const std::string& file : files) {
        std::string bytes, error;
        if (!ReadLibraryFile(file, kMaxProfileBytes, bytes, error)) {
            LibraryProblem unreadable;
            unreadable.kind = LibraryProblem::Kind::DamagedFile;
            unreadable.file = file;
            unreadable.text = FormatText(Texts::Tr(Texts::DfendProfileUnreadable), {error});
            read.problems.push_back(std::move(unreadable));
            continue;
        }
        LibraryRead one = ParseDfendProfile(bytes, file, paths);
        for (ImportedGame& game : one.games) read.games.push_back(std::move(game));
        for (LibraryProblem& problem : one.problems) read.problems.push_back(std::move(problem));
    }
    return read;
}
