// The DOSBox options: where DOSBox lives and how an entry is run in it.
#pragma once

#include <cstdint>
#include <string>

struct DosboxSettings {
    std::string dosboxFolder;
    char driveLetter = 'C';  // always one of "A" to "Y"
    bool fullScreen = true;
    bool keepFullscreenAspect = true;
    bool hideConsole = false;
    bool autoClose = true;
    // The limits of the saved games' snapshots (SaveSnapshots).
    std::uint32_t saveFileMegabytes = 64;   // larger files are not kept
    std::uint32_t saveFolderFiles = 20000;  // a folder with more files is not kept
    std::uint32_t savedSnapshots = 30;      // snapshots kept an entry
    // Where games that come as archives are unpacked (GamesFolder); empty: the default,
    // DefaultGamesFolder.
    std::string gamesFolder;
    // The ScummVM program chosen in Settings; empty: ScummVM is looked for (FindScummvm).
    // ScummvmProgram= is written only once it differs from empty or is in the file already.
    std::string scummvmProgram;
    // The language of the window ("de", "pt_BR"; "en" for English); empty: the system's. It
    // applies at the next start. Language= is written once it is set or in the file already.
    std::string language;
};
// "<home>/DOS Games": the games folder until the user chooses another.
std::string DefaultGamesFolder(const std::string& home);
// The games folder the settings name, or the default below `home`.
inline std::string GamesFolderOf(const DosboxSettings& settings, const std::string& home) {
    return settings.gamesFolder.empty() ? DefaultGamesFolder(home) : settings.gamesFolder;
}
inline constexpr std::uint32_t kMaxSaveLimit = 1000000;  // each limit is from 1 to this

// Fills the settings from section "Preferences" of the settings file when it exists; otherwise
// they keep their defaults. Returns true when the DOSBox folder does not name an existing folder
// (the caller then shows the information box).
bool LoadDosboxSettings(const std::string& settingsFile, DosboxSettings& settings);

// Writes the six keys in their order after clearing the file's read-only state, then each of the
// three saved-game limits (SaveFileMegabytes, SaveFolderFiles, SavedSnapshots) that differs from
// its default or is in the file already, so a file without them stays so while they keep theirs, and
// GamesFolder, ScummvmProgram and Language likewise (each written once it is set or in the file). The first
// failing write ends the sequence; returns whether all were written.
bool SaveDosboxSettings(const std::string& settingsFile, const DosboxSettings& settings);

// Only the Language key of the settings file (read before the window is made); empty when the
// file or the key is not there.
std::string LoadLanguageSetting(const std::string& settingsFile);
