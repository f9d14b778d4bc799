// The DOSBox options: where DOSBox lives and how an entry is run in it.
#pragma once

#include <string>

struct DosboxSettings {
    std::string dosboxFolder;
    char driveLetter = 'C';  // always one of "A" to "Y"
    bool fullScreen = true;
    bool keepFullscreenAspect = true;
    bool hideConsole = false;
    bool autoClose = true;
};

// Fills the settings from section "Preferences" of the settings file when it exists; otherwise
// they keep their defaults. Returns true when the DOSBox folder does not name an existing folder
// (the caller then shows the information box).
bool LoadDosboxSettings(const std::string& settingsFile, DosboxSettings& settings);

// Writes the six keys in their order after clearing the file's read-only state. The first
// failing write ends the sequence; returns whether all were written.
bool SaveDosboxSettings(const std::string& settingsFile, const DosboxSettings& settings);
