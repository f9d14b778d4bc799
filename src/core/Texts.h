// The program's table of texts: every message, message-box caption and text set at run time.
// Placeholders are filled with FormatText (never with printf-style formatting of user text). Each
// text is shown through Texts::Tr (core) or uiText (ui), in the user's language; names and
// addresses are not marked, as they read the same in every language.
#pragma once

#include "core/Translate.h"
#include "core/Version.h"

namespace Texts {

inline constexpr const char* AppTitle = "Quorvane v" QV_VERSION_SHORT " by Velmora Software";
inline constexpr const char* AppVersionText = "Quorvane v" QV_VERSION;

// Message-box captions.
inline constexpr const char* CaptionInformation = QT_TRANSLATE_NOOP("Texts", "Information");
inline constexpr const char* CaptionConfirmation = QT_TRANSLATE_NOOP("Texts", "Confirmation");
inline constexpr const char* CaptionWarning = QT_TRANSLATE_NOOP("Texts", "Warning");
inline constexpr const char* CaptionError = QT_TRANSLATE_NOOP("Texts", "Error");

// Catalog check and conversion.
inline constexpr const char* InvalidDatabaseFormat = QT_TRANSLATE_NOOP("Texts", "Invalid file format of the database.");
inline constexpr const char* ErrorReadingDatabase = QT_TRANSLATE_NOOP("Texts", "Error on reading the database: %s");
inline constexpr const char* DatabaseUpdated = QT_TRANSLATE_NOOP("Texts", "Database was successfully updated from the version %d to %d.");
inline constexpr const char* ErrorWritingDatabase = QT_TRANSLATE_NOOP("Texts", "Error on writing the updated database: %s");
inline constexpr const char* InvalidNumericInput = QT_TRANSLATE_NOOP("Texts", "Invalid numeric input");
inline constexpr const char* FileAccessDenied = QT_TRANSLATE_NOOP("Texts", "File access denied");

// Main window.
inline constexpr const char* NoEntriesToDisplay = QT_TRANSLATE_NOOP("Texts", "There are no entries to display");
inline constexpr const char* ConfirmDeleteGroup =
    QT_TRANSLATE_NOOP("Texts", "This operation cannot be undone. Are you sure you want to delete the current group with all of its items?");
inline constexpr const char* ConfirmDeleteEntry =
    QT_TRANSLATE_NOOP("Texts", "This operation cannot be undone. Are you sure you want to delete the currently selected entry?");
inline constexpr const char* EditGroupNameCaption = QT_TRANSLATE_NOOP("Texts", "Edit Group Name");
inline constexpr const char* EditGroupNamePrompt = QT_TRANSLATE_NOOP("Texts", "Enter a new name:");

// Entry dialog.
inline constexpr const char* AddNewEntryCaption = QT_TRANSLATE_NOOP("Texts", "Add New Entry");
inline constexpr const char* EditEntryCaption = QT_TRANSLATE_NOOP("Texts", "Edit Entry");
inline constexpr const char* ExecutableMissing =
    QT_TRANSLATE_NOOP("Texts", "File '%s' doesn't exist.\r\nPlease enter a correct full path to an executable or use the button \"Browse\" to select it.");
inline constexpr const char* ConfirmOverwriteEntry = QT_TRANSLATE_NOOP("Texts", "Entry with the name '%s' already exists. Do you want to overwrite it?");

// DOSBox settings.
inline constexpr const char* DOSBoxFolderMissing =
    QT_TRANSLATE_NOOP("Texts", "The DOSBox folder has not been specified or doesn't exist. Please set it on the panel accessible through the "
    "toolbar menu \"Edit\" -- \"Settings\".");
inline constexpr const char* SelectDOSBoxDirectory = QT_TRANSLATE_NOOP("Texts", "&Select DOSBox directory:");

// Run configuration builder.
inline constexpr const char* CannotOpenFile = QT_TRANSLATE_NOOP("Texts", "Cannot open file \"%s\". %s");
inline constexpr const char* CannotCreateFile = QT_TRANSLATE_NOOP("Texts", "Cannot create file \"%s\". %s");
inline constexpr const char* UnableToWriteTo = QT_TRANSLATE_NOOP("Texts", "Unable to write to %s");

// Launching DOSBox.
inline constexpr const char* DOSBoxExeMissing =
    QT_TRANSLATE_NOOP("Texts", "Cannot find the DOSBox's main executable. Please set the folder path on the panel accessible through the "
    "toolbar menu \"Edit\" -- \"Settings\".");
inline constexpr const char* QueryFailedToRun = QT_TRANSLATE_NOOP("Texts", "Cannot run DOSBox to get the configuration file path.\r\nError %x: %s");
inline constexpr const char* QueryNonZeroExit =
    QT_TRANSLATE_NOOP("Texts", "Error on getting the configuration file path: DOSBox returned a nonzero code %u.");
inline constexpr const char* CannotReadDOSBoxOutput = QT_TRANSLATE_NOOP("Texts", "Cannot read the DOSBox's output at:\r\n%s");
inline constexpr const char* DOSBoxConfigMissing =
    QT_TRANSLATE_NOOP("Texts", "Cannot find the DOSBox's configuration file. Try to use the Reset Options command in the DOSBox's Start menu "
    "folder.");
inline constexpr const char* FlatpakConfigOutsideHome =
    QT_TRANSLATE_NOOP("Texts", "The Flatpak DOSBox can read files only inside your home folder, but the run configuration is written to:"
    "\r\n%s\r\nKeep the catalog file \"apps.txt\" inside your home folder, or choose a DOSBox installed without "
    "Flatpak.");

// What the DOSBox folder holds (Settings dialog): a name, the version when known, then "found".
inline constexpr const char* DosboxClassicName = "DOSBox";
inline constexpr const char* DosboxStagingName = "DOSBox Staging";
inline constexpr const char* DosboxXName = "DOSBox-X";
inline constexpr const char* FlatpakMark = QT_TRANSLATE_NOOP("Texts", "(Flatpak)");
inline constexpr const char* DosboxFound = QT_TRANSLATE_NOOP("Texts", "found");
inline constexpr const char* NoDosboxInFolder = QT_TRANSLATE_NOOP("Texts", "No DOSBox in this folder");
inline constexpr const char* FindDosboxCaption = QT_TRANSLATE_NOOP("Texts", "Find DOSBox");
inline constexpr const char* FindDosboxSearching = QT_TRANSLATE_NOOP("Texts", "Looking for DOSBox on this computer...");
inline constexpr const char* FindDosboxNothing = QT_TRANSLATE_NOOP("Texts", "No DOSBox was found on this computer.");

// Help.
inline constexpr const char* CannotFindFile = QT_TRANSLATE_NOOP("Texts", "Cannot find the file:\r\n%s");

// Running an entry in ScummVM.
inline constexpr const char* ScummvmMissing =
    QT_TRANSLATE_NOOP("Texts", "Cannot find ScummVM. Please install it or choose its program on the panel accessible through the "
    "toolbar menu \"Edit\" -- \"Settings\".");
inline constexpr const char* ScummvmGameIdMissing =
    QT_TRANSLATE_NOOP("Texts", "The entry's options name no ScummVM game. Please choose the game in the entry's options.");
inline constexpr const char* ScummvmGameFolderMissing = QT_TRANSLATE_NOOP("Texts", "Cannot find the game's folder:\r\n%s");
inline constexpr const char* CompanyHomePage = "https://www.velmora.example/";
inline constexpr const char* ProgramHomePage = "https://www.velmora.example/quorvane.htm";

}  // namespace Texts
