#include "core/DosboxSettings.h"

#include "core/FileLocations.h"
#include "core/IniFile.h"

namespace {
const std::string kSection = "Preferences";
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
    }
    return !FolderExists(settings.dosboxFolder);
}

bool SaveDosboxSettings(const std::string& settingsFile, const DosboxSettings& settings) {
    ClearReadOnlyAttribute(settingsFile);
    IniFile ini(settingsFile);
    return ini.WriteString(kSection, "DOSBoxFolder", settings.dosboxFolder) &&
           ini.WriteString(kSection, "DriveLetter", std::string(1, settings.driveLetter)) &&
           ini.WriteBool(kSection, "FullScreen", settings.fullScreen) &&
           ini.WriteBool(kSection, "KeepFullscreenAspect", settings.keepFullscreenAspect) &&
           ini.WriteBool(kSection, "HideConsole", settings.hideConsole) &&
           ini.WriteBool(kSection, "AutoClose", settings.autoClose);
}
