// The program's table of texts: every message, message-box caption and text set at run time.
// Placeholders are filled with FormatText (never with printf-style formatting of user text).
#pragma once

#include "core/Version.h"

namespace Texts {

inline constexpr const char* AppTitle = "Quorvane v" QV_VERSION_SHORT " by Velmora Software";
inline constexpr const char* AppVersionText = "Quorvane v" QV_VERSION;

// Message-box captions.
inline constexpr const char* CaptionInformation = "Information";
inline constexpr const char* CaptionConfirmation = "Confirmation";
inline constexpr const char* CaptionWarning = "Warning";
inline constexpr const char* CaptionError = "Error";

// Catalog check and conversion.
inline constexpr const char* InvalidDatabaseFormat = "Invalid file format of the database.";
inline constexpr const char* ErrorReadingDatabase = "Error on reading the database: %s";
inline constexpr const char* DatabaseUpdated = "Database was successfully updated from the version %d to %d.";
inline constexpr const char* ErrorWritingDatabase = "Error on writing the updated database: %s";
inline constexpr const char* InvalidNumericInput = "Invalid numeric input";
inline constexpr const char* FileAccessDenied = "File access denied";

// Main window.
inline constexpr const char* NoEntriesToDisplay = "There are no entries to display";
inline constexpr const char* ConfirmDeleteGroup =
    "This operation cannot be undone. Are you sure you want to delete the current group with all of its items?";
inline constexpr const char* ConfirmDeleteEntry =
    "This operation cannot be undone. Are you sure you want to delete the currently selected entry?";
inline constexpr const char* EditGroupNameCaption = "Edit Group Name";
inline constexpr const char* EditGroupNamePrompt = "Enter a new name:";

// Entry dialog.
inline constexpr const char* AddNewEntryCaption = "Add New Entry";
inline constexpr const char* EditEntryCaption = "Edit Entry";
inline constexpr const char* ExecutableMissing =
    "File '%s' doesn't exist.\r\nPlease enter a correct full path to an executable or use the button \"Browse\" to select it.";
inline constexpr const char* ConfirmOverwriteEntry = "Entry with the name '%s' already exists. Do you want to overwrite it?";

// DOSBox settings.
inline constexpr const char* DOSBoxFolderMissing =
    "The DOSBox folder has not been specified or doesn't exist. Please set it on the panel accessible through the "
    "toolbar menu \"Edit\" -- \"Settings\".";
inline constexpr const char* SelectDOSBoxDirectory = "&Select DOSBox directory:";

// Run configuration builder.
inline constexpr const char* CannotOpenFile = "Cannot open file \"%s\". %s";
inline constexpr const char* CannotCreateFile = "Cannot create file \"%s\". %s";
inline constexpr const char* UnableToWriteTo = "Unable to write to %s";

// Launching DOSBox.
inline constexpr const char* DOSBoxExeMissing =
    "Cannot find the DOSBox's main executable. Please set the folder path on the panel accessible through the "
    "toolbar menu \"Edit\" -- \"Settings\".";
inline constexpr const char* QueryFailedToRun = "Cannot run DOSBox to get the configuration file path.\r\nError %x: %s";
inline constexpr const char* QueryNonZeroExit =
    "Error on getting the configuration file path: DOSBox returned a nonzero code %u.";
inline constexpr const char* CannotReadDOSBoxOutput = "Cannot read the DOSBox's output at:\r\n%s";
inline constexpr const char* DOSBoxConfigMissing =
    "Cannot find the DOSBox's configuration file. Try to use the Reset Options command in the DOSBox's Start menu "
    "folder.";
inline constexpr const char* FlatpakConfigOutsideHome =
    "The Flatpak DOSBox can read files only inside your home folder, but the run configuration is written to:"
    "\r\n%s\r\nKeep the catalog file \"apps.txt\" inside your home folder, or choose a DOSBox installed without "
    "Flatpak.";

// What the DOSBox folder holds (Settings dialog): a name, the version when known, then "found".
inline constexpr const char* DosboxClassicName = "DOSBox";
inline constexpr const char* DosboxStagingName = "DOSBox Staging";
inline constexpr const char* DosboxXName = "DOSBox-X";
inline constexpr const char* FlatpakMark = "(Flatpak)";
inline constexpr const char* DosboxFound = "found";
inline constexpr const char* NoDosboxInFolder = "No DOSBox in this folder";
inline constexpr const char* FindDosboxCaption = "Find DOSBox";
inline constexpr const char* FindDosboxSearching = "Looking for DOSBox on this computer...";
inline constexpr const char* FindDosboxNothing = "No DOSBox was found on this computer.";

// Help.
inline constexpr const char* CannotFindFile = "Cannot find the file:\r\n%s";

// Running an entry in ScummVM.
inline constexpr const char* ScummvmMissing =
    "Cannot find ScummVM. Please install it or choose its program on the panel accessible through the "
    "toolbar menu \"Edit\" -- \"Settings\".";
inline constexpr const char* ScummvmGameIdMissing =
    "The entry's options name no ScummVM game. Please choose the game in the entry's options.";
inline constexpr const char* ScummvmGameFolderMissing = "Cannot find the game's folder:\r\n%s";
inline constexpr const char* CompanyHomePage = "https://www.velmora.example/";
inline constexpr const char* ProgramHomePage = "https://www.velmora.example/quorvane.htm";

}  // namespace Texts
