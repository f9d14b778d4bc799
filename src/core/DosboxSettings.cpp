#include "core/DosboxSettings.h"

#include "core/FileLocations.h"
#include "core/IniFile.h"

namespace {
const std::string kSection = "Preferences";

struct SaveLimitKey {
    const char* key;
    std::uint32_t DosboxSettings::*value;
};
constexpr SaveLimitKey kSaveLimitKeys[] = {
    {"SaveFileMegabytes", &DosboxSettings::saveFileMegabytes},
    {"SaveFolderFiles", &DosboxSettings::saveFolderFiles},
    {"SavedSnapshots", &DosboxSettings::savedSnapshots},
};
// The ScummVM program: read when there, written once it is set or in the file already.
constexpr const char* kScummvmProgramKey = "ScummvmProgram";

void LoadScummvmSetting(const IniFile& ini, DosboxSettings& settings) {
    settings.scummvmProgram = ini.ReadString(kSection, kScummvmProgramKey, "");
}

bool SaveScummvmSetting(IniFile& ini, const DosboxSettings& settings) {
    const bool inFile = ini.ReadString(kSection, kScummvmProgramKey, "\n") != "\n";
    return (settings.scummvmProgram.empty() && !inFile) ||
           ini.WriteString(kSection, kScummvmProgramKey, settings.scummvmProgram);
}

// The window's language: likewise.
constexpr const char* kLanguageKey = "Language";

}  // namespace

bool LoadDosboxSettings(const std::string& settingsFile, DosboxSettings& settings) {
    if (FileExists(settingsFile)) {
        const IniFile ini(settingsFile);
        settings.dosboxFolder = ini.ReadString(kSection, "DOSBoxFolder", "");
        const std::string letter = ini.ReadString(kSection, "DriveLetter", "C");
        settings.driveLetter = letter.size() == 1 && letter[0] >= 'A' && letter[0] <= 'Y' ? letter[0] : 'C';
        settings.fullScreen = ini.ReadBool(kSection, "FullScreen", true);
        settings.keepFullscreenAspect = ini.ReadBool(kSection, "KeepFullscreenAspect", true);
        settings.hideConsole = ini.ReadBool(kSection, "HideConsole", false);
        settings.autoClose = ini.ReadBool(kSection, "AutoClose", true);
        settings.gamesFolder = ini.ReadString(kSection, "GamesFolder", "");
        const DosboxSettings defaults;
        for (const SaveLimitKey& limit : kSaveLimitKeys) {
            const std::int32_t value = ini.ReadInteger(kSection, limit.key, static_cast<std::int32_t>(defaults.*limit.value));
            settings.*limit.value = value >= 1 && static_cast<std::uint32_t>(value) <= kMaxSaveLimit
                                        ? static_cast<std::uint32_t>(value)
                                        : defaults.*limit.value;
        }
        LoadScummvmSetting(ini, settings);
        settings.language = ini.ReadString(kSection, kLanguageKey, "");
    }
    return !FolderExists(settings.dosboxFolder);
}

bool SaveDosboxSettings(const std::string& settingsFile, const DosboxSettings& settings) {
    ClearReadOnlyAttribute(settingsFile);
    IniFile ini(settingsFile);
    const bool written = ini.WriteString(kSection, "DOSBoxFolder", settings.dosboxFolder) &&
                         ini.WriteString(kSection, "DriveLetter", std::string(1, settings.driveLetter)) &&
                         ini.WriteBool(kSection, "FullScreen", settings.fullScreen) &&
                         ini.WriteBool(kSection, "KeepFullscreenAspect", settings.keepFullscreenAspect) &&
                         ini.WriteBool(kSection, "HideConsole", settings.hideConsole) &&
                         ini.WriteBool(kSection, "AutoClose", settings.autoClose);
    if (!written) return false;
    const DosboxSettings defaults;
    for (const SaveLimitKey& limit : kSaveLimitKeys) {
        const bool inFile = ini.ReadString(kSection, limit.key, "\n") != "\n";
        if ((settings.*limit.value != defaults.*limit.value || inFile) &&
            !ini.WriteInteger(kSection, limit.key, static_cast<std::int32_t>(settings.*limit.value)))
            return false;
    }
    const bool gamesFolderInFile = ini.ReadString(kSection, "GamesFolder", "\n") != "\n";
    if ((!settings.gamesFolder.empty() || gamesFolderInFile) && !ini.WriteString(kSection, "GamesFolder", settings.gamesFolder))
        return false;
    if (!SaveScummvmSetting(ini, settings)) return false;
    const bool languageInFile = ini.ReadString(kSection, kLanguageKey, "\n") != "\n";
    return (settings.language.empty() && !languageInFile) || ini.WriteString(kSection, kLanguageKey, settings.language);
}

std::string LoadLanguageSetting(const std::string& settingsFile) {
    if (!FileExists(settingsFile)) return {};
    return IniFile(settingsFile).ReadString(kSection, kLanguageKey, "");
}

std::string DefaultGamesFolder(const std::string& home) {
    if (home.empty()) return "DOS Games";
    return home.back() == '/' || home.back() == '\\' ? home + "DOS Games" : home + "/DOS Games";
}
