#include "core/DosboxSettings.h"

#include "core/FileLocations.h"
#include "core/IniFile.h"

namespace {
const std::string kSection = "Preferences";
}  // namespace

bool LoadDOSBoxSettings(const std::string& settingsFile, DOSBoxSettingsValues& settings) {
    if (FileExists(settingsFile)) {
        const IniFile ini(settingsFile);
        settings.DOSBoxFolder = ini.ReadString(kSection, "DOSBoxFolder", "");
        const std::string letter = ini.ReadString(kSection, "DriveLetter", "C");
        settings.DriveLetter = letter.size() == 1 && letter[0] >= 'A' && letter[0] <= 'Y' ? letter[0] : 'C';
        settings.FullScreen = ini.ReadBool(kSection, "FullScreen", true);
        settings.KeepFullscreenAspect = ini.ReadBool(kSection, "KeepFullscreenAspect", true);
        settings.HideConsole = ini.ReadBool(kSection, "HideConsole", false);
        settings.AutoClose = ini.ReadBool(kSection, "AutoClose", true);
    }
    return !FolderExists(settings.DOSBoxFolder);
}

bool SaveDOSBoxSettings(const std::string& settingsFile, const DOSBoxSettingsValues& settings) {
    ClearReadOnlyAttribute(settingsFile);
    IniFile ini(settingsFile);
    return ini.WriteString(kSection, "DOSBoxFolder", settings.DOSBoxFolder) &&
           ini.WriteString(kSection, "DriveLetter", std::string(1, settings.DriveLetter)) &&
           ini.WriteBool(kSection, "FullScreen", settings.FullScreen) &&
           ini.WriteBool(kSection, "KeepFullscreenAspect", settings.KeepFullscreenAspect) &&
           ini.WriteBool(kSection, "HideConsole", settings.HideConsole) &&
           ini.WriteBool(kSection, "AutoClose", settings.AutoClose);
}
