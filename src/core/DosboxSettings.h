// The DOSBox options: where DOSBox lives and how an entry is run in it.
#pragma once

#include <string>

struct DOSBoxSettingsValues {
    std::string DOSBoxFolder;
    char DriveLetter = 'C';  // always one of "A" to "Y"
    bool FullScreen = true;
    bool KeepFullscreenAspect = true;
    bool HideConsole = false;
    bool AutoClose = true;
};

// Fills the settings from section "Preferences" of the settings file when it exists; otherwise
// they keep their defaults. Returns true when the DOSBox folder does not name an existing folder
// (the caller then shows the information box).
bool LoadDOSBoxSettings(const std::string& settingsFile, DOSBoxSettingsValues& settings);

// Writes the six keys in their order after clearing the file's read-only state. The first
// failing write ends the sequence; returns whether all were written.
bool SaveDOSBoxSettings(const std::string& settingsFile, const DOSBoxSettingsValues& settings);
