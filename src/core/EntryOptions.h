// An entry's own DOSBox options, kept beside the catalog file in apps.d/<key>/dosbox.conf so that
// the catalog file itself never changes form. The file is a DOSBox configuration fragment: the
// section [quorvane] says which entry it belongs to and what to mount, [autoexec] holds lines run
// before the program, and every other key is set over the base configuration's value. Lines the
// program does not know are kept, in order, whenever it rewrites the file.
#pragma once

#include <set>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "core/EntryFolder.h"
#include "core/PathStyle.h"

inline constexpr const char* kOptionsFileName = "dosbox.conf";
inline constexpr const char* kCapturesFolderName = "captures";
inline constexpr const char* kOptionsSection = "quorvane";
inline constexpr const char* kAutoexecSection = "autoexec";
inline constexpr const char* kStartLinesKey = "startlines";
// [quorvane] engine=scummvm runs the entry in ScummVM (gameid= names the game as ScummVM's --detect
// prints it); [scummvm] holds ScummVM's own settings for the entry, under ScummVM's own names.
inline constexpr const char* kEngineKey = "engine";
inline constexpr const char* kScummvmEngine = "scummvm";
inline constexpr const char* kGameIdKey = "gameid";
inline constexpr const char* kScummvmSection = "scummvm";
inline constexpr const char* kScummvmLanguageKey = "language";
inline constexpr const char* kScummvmGraphicsModeKey = "gfx_mode";
inline constexpr const char* kScummvmSubtitlesKey = "subtitles";

// folder + "dosbox.conf"; folder + "captures" (folder ends with a separator).
std::string OptionsFilePath(const std::string& optionsFolder);
std::string CapturesFolderPath(const std::string& optionsFolder);

// A setting of a DOSBox section: [section] key=value.
struct ConfigSetting {
    std::string section;
    std::string key;
    std::string value;
    bool operator==(const ConfigSetting&) const = default;
};

// The fragment as lines. Section and key names match without regard to ASCII letter case, as in
// DOSBox; a section may appear more than once. Lines whose first non-blank character is "#" or
// "%" are comments.
class EntryOptions {
public:
    EntryOptions() = default;
    // Lines end at CR LF, a lone LF or a lone CR.
    static EntryOptions FromBytes(std::string_view bytes);
    // Every line followed by CR LF.
    std::string ToBytes() const;
    const std::vector<std::string>& Lines() const { return lines_; }

    // The value of the last such key (DOSBox takes the last), trimmed; empty when there is none.
    std::string Value(const std::string& section, const std::string& key) const;
    bool HasKey(const std::string& section, const std::string& key) const;
    // Replaces the first such key's value and removes later ones, or adds the key at the end of
    // its section, or the section at the end of the file. An empty value removes the key: the
    // base configuration's value then counts. Line breaks in the value become blanks. Returns
    // false, changing nothing, for a name that could not be read back as the same section or key.
    bool SetValue(const std::string& section, const std::string& key, const std::string& value);

    // [quorvane]
    std::string Name() const { return Value(kOptionsSection, "name"); }
    std::string Program() const { return Value(kOptionsSection, "program"); }
    // dosbox= and programfolder=: trimmed, a pair of double quotes around the path removed.
    std::string Dosbox() const { return PathValue("dosbox"); }
    std::string ProgramFolder() const { return PathValue("programfolder"); }
    // cd= and floppy=: the items between ";", trimmed, a pair of double quotes around one removed,
    // empty items left out. A path holding ";" cannot be kept.
    std::vector<std::string> CdImages() const { return ListValue("cd"); }
    std::vector<std::string> FloppyImages() const { return ListValue("floppy"); }
    void SetEntry(const std::string& name, const std::string& program);
    void SetDosbox(const std::string& dosbox) { SetValue(kOptionsSection, "dosbox", dosbox); }
    void SetProgramFolder(const std::string& folder) { SetValue(kOptionsSection, "programfolder", folder); }
    // startlines=replace: the [autoexec] lines are the whole start of the run, in place of the
    // mounts, the change of folder and the program's line that the run would write.
    bool ReplacesStartLines() const;
    void SetReplacesStartLines(bool replace) { SetValue(kOptionsSection, kStartLinesKey, replace ? "replace" : ""); }
    void SetCdImages(const std::vector<std::string>& images) { SetListValue("cd", images); }
    void SetFloppyImages(const std::vector<std::string>& images) { SetListValue("floppy", images); }

    // engine=scummvm (any letter case); setting false removes engine=, so DOSBox runs the entry.
    bool UsesScummvm() const;
    void SetUsesScummvm(bool scummvm) { SetValue(kOptionsSection, kEngineKey, scummvm ? kScummvmEngine : ""); }
    std::string GameId() const { return Value(kOptionsSection, kGameIdKey); }
    void SetGameId(const std::string& id) { SetValue(kOptionsSection, kGameIdKey, id); }
    // [scummvm] language=, gfx_mode= (empty: ScummVM's own choice) and subtitles=true.
    std::string ScummvmLanguage() const { return Value(kScummvmSection, kScummvmLanguageKey); }
    std::string ScummvmGraphicsMode() const { return Value(kScummvmSection, kScummvmGraphicsModeKey); }
    bool ScummvmSubtitles() const;
    void SetScummvmLanguage(const std::string& language) { SetValue(kScummvmSection, kScummvmLanguageKey, language); }
    void SetScummvmGraphicsMode(const std::string& mode) { SetValue(kScummvmSection, kScummvmGraphicsModeKey, mode); }
    void SetScummvmSubtitles(bool on) { SetValue(kScummvmSection, kScummvmSubtitlesKey, on ? "true" : ""); }

    // The lines of [autoexec] (of every such section, in order), blank lines left out.
    std::vector<std::string> AutoexecLines() const;
    // Puts the lines in the first [autoexec] section in place of what it held, removing any later
    // [autoexec] section; adds the section at the end when there is none and lines to put.
    void SetAutoexecLines(const std::vector<std::string>& lines);

    // Every key=value of the sections other than [quorvane], [autoexec] and [scummvm], in file order, names
    // and values trimmed; the section name as the header spells it.
    std::vector<ConfigSetting> Settings() const;

private:
    std::string PathValue(const std::string& key) const;
    std::vector<std::string> ListValue(const std::string& key) const;
    void SetListValue(const std::string& key, const std::vector<std::string>& items);

    std::vector<std::string> lines_;
};

// Reading an entry's options. An entry has options when its folder holds anything besides the
// game library's files (EntryFolderHoldsOptions); such a folder without dosbox.conf has an empty
// fragment.
enum class OptionsState { None, Present, Unreadable };
struct StoredOptions {
    OptionsState state = OptionsState::None;
    std::string folder;      // the options folder, with a final separator, whether it exists or not
    EntryOptions options;    // when Present
    std::string errorText;   // when Unreadable: the system's description of the error
};
StoredOptions ReadEntryOptions(const std::string& catalogFile, std::string_view name, std::string_view program,
                               PathStyle style = NativePathStyle());

// Writes the options of the entry: name= and program= are set to the entry's, the folder is made
// when missing, and the file is replaced as the catalog file is (a new file put in its place).
// Returns false with the error when the folder cannot be made or the file written.
bool WriteEntryOptions(const std::string& catalogFile, const std::string& name, const std::string& program,
                       EntryOptions options, std::error_code& ec, PathStyle style = NativePathStyle());

// Sets name= and program= of the options file in the folder, when there is one, to the entry's
// (after its folder moved to a new key); the error's description when that fails, else empty.
std::string RenameOptionsEntry(const std::string& optionsFolder, const std::string& name, const std::string& program);
