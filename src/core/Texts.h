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

// What the DOSBox folder holds (Settings dialog): its name with the version when known, found.
inline constexpr const char* DosboxClassicName = "DOSBox";
inline constexpr const char* DosboxStagingName = "DOSBox Staging";
inline constexpr const char* DosboxXName = "DOSBox-X";
inline constexpr const char* FlatpakMark = QT_TRANSLATE_NOOP("Texts", "(Flatpak)");
//: %s is a DOSBox program's name and version, e.g. "DOSBox Staging 0.81.0 (Flatpak)"
inline constexpr const char* DosboxFound = QT_TRANSLATE_NOOP("Texts", "%s found");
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

// Saved games: their snapshots and restores.
inline constexpr const char* SnapshotsNotMade = QT_TRANSLATE_NOOP("Texts", "Snapshots of saved games are not made on this system.");
//: the first %s is a path, the second the system's reason
inline constexpr const char* CannotReadPath = QT_TRANSLATE_NOOP("Texts", "Cannot read %s: %s");
//: the first %s is a path, the second the system's reason
inline constexpr const char* CannotWritePath = QT_TRANSLATE_NOOP("Texts", "Cannot write %s: %s");
//: the first %s is a path, the second the system's reason
inline constexpr const char* CannotWriteIn = QT_TRANSLATE_NOOP("Texts", "Cannot write in %s: %s");
//: the first %s is a path, the second the system's reason
inline constexpr const char* CannotMakeFolder = QT_TRANSLATE_NOOP("Texts", "Cannot make the folder %s: %s");
//: the first %s is a path, the second the system's reason
inline constexpr const char* CannotMakeFolderIn = QT_TRANSLATE_NOOP("Texts", "Cannot make a folder in %s: %s");
//: the first %s is a path, the second the system's reason
inline constexpr const char* CannotNameSnapshot = QT_TRANSLATE_NOOP("Texts", "Cannot name the snapshot %s: %s");
//: the first %s is a path, the second the system's reason
inline constexpr const char* CannotRemovePath = QT_TRANSLATE_NOOP("Texts", "Cannot remove %s: %s");
//: the first %s is a snapshot's name (its date and time), the second a file's path in it
inline constexpr const char* SnapshotLacks = QT_TRANSLATE_NOOP("Texts", "The snapshot %s lacks %s");
//: %s is a snapshot's name (its date and time)
inline constexpr const char* SnapshotUnreadable = QT_TRANSLATE_NOOP("Texts", "The snapshot %s cannot be read.");
//: %s is the reason, a sentence of its own
inline constexpr const char* RestoreNotKept =
    QT_TRANSLATE_NOOP("Texts", "The files to be replaced could not be kept first, so nothing was restored. %s");

// Games from archives: why one was not installed.
inline constexpr const char* UnpackCancelled = QT_TRANSLATE_NOOP("Texts", "The unpacking was cancelled.");
inline constexpr const char* ArchiveEncrypted = QT_TRANSLATE_NOOP("Texts", "The archive is protected by a password.");
//: %s is the reason the archive library gives (in English), else "unreadable"
inline constexpr const char* ArchiveDamagedOrNone = QT_TRANSLATE_NOOP("Texts", "The archive is damaged or is no archive: %s");
//: %s is the reason the archive library gives (in English), else "unreadable"
inline constexpr const char* ArchiveDamaged = QT_TRANSLATE_NOOP("Texts", "The archive is damaged: %s");
//: the reason an archive cannot be read when the archive library gives none
inline constexpr const char* ArchiveUnreadable = QT_TRANSLATE_NOOP("Texts", "unreadable");
//: the reason an archive cannot be read when the archive library gives none
inline constexpr const char* ArchiveChanged = QT_TRANSLATE_NOOP("Texts", "it changed while read");
inline constexpr const char* ArchiveChangedWhileRead = QT_TRANSLATE_NOOP("Texts", "The archive is damaged: it changed while read.");
//: %s is the entry's path in the archive
inline constexpr const char* ArchiveEntryEncrypted = QT_TRANSLATE_NOOP("Texts", "The archive is protected by a password (%s).");
//: the first %s is the entry's path in the archive, the second the archive library's (English) reason
inline constexpr const char* ArchiveEntryDamaged = QT_TRANSLATE_NOOP("Texts", "The archive is damaged (%s): %s");
//: %s is the entry's path in the archive
inline constexpr const char* ArchiveEntryOutside =
    QT_TRANSLATE_NOOP("Texts", "The archive is not installed: its entry \"%s\" would be written outside the game's folder.");
//: %s is the entry's path in the archive
inline constexpr const char* ArchiveHardLinkOutside =
    QT_TRANSLATE_NOOP("Texts", "The archive is not installed: its entry \"%s\" is a hard link to a file outside it.");
//: %s is the link's path in the archive
inline constexpr const char* ArchiveLinkOutside =
    QT_TRANSLATE_NOOP("Texts", "The archive is not installed: its link \"%s\" points outside the game's folder.");
//: %s is the entry's path in the archive
inline constexpr const char* ArchiveSpecialFile =
    QT_TRANSLATE_NOOP("Texts", "The archive is not installed: its entry \"%s\" is a device or another special file.");
inline constexpr const char* ArchiveUnpacksTo = QT_TRANSLATE_N_NOOP("Texts", "The archive unpacks to %n bytes.");
inline constexpr const char* ArchiveUnpacksToMore = QT_TRANSLATE_NOOP("Texts", "The archive unpacks to more than it says.");
//: the first %s is the file's path in the game's folder, the second the system's reason
inline constexpr const char* GameNotWritten = QT_TRANSLATE_NOOP("Texts", "The game could not be written (%s): %s.");
//: %s is the system's reason
inline constexpr const char* ArchiveLibraryMissing =
    QT_TRANSLATE_NOOP("Texts", "Archives cannot be read here: libarchive could not be loaded (%s).");
inline constexpr const char* ArchiveLibraryNotFound = QT_TRANSLATE_NOOP("Texts", "libarchive was not found");
inline constexpr const char* ArchiveDllNotFound = QT_TRANSLATE_NOOP("Texts", "archive.dll was not found");
inline constexpr const char* ArchiveLibraryLacks = QT_TRANSLATE_NOOP("Texts", "libarchive lacks functions this program uses");
//: %s is the system's reason
inline constexpr const char* ArchiveCannotBeRead = QT_TRANSLATE_NOOP("Texts", "The archive cannot be read: %s.");
//: %s is the archive library's (English) reason, else "unreadable"
inline constexpr const char* ArchiveCannotBeReadAgain = QT_TRANSLATE_NOOP("Texts", "The archive cannot be read again: %s");
//: %s is the system's reason
inline constexpr const char* GamesFolderNotMade = QT_TRANSLATE_NOOP("Texts", "The games folder cannot be made: %s.");
//: %s is the system's reason
inline constexpr const char* GamesFolderTakesNoFolder = QT_TRANSLATE_NOOP("Texts", "The games folder takes no new folder: %s.");
//: %s is the system's reason
inline constexpr const char* GameFolderNotPlaced = QT_TRANSLATE_NOOP("Texts", "The game's folder cannot be put in place: %s.");
//: %s is the reason, in English
inline constexpr const char* UnpackFailed = QT_TRANSLATE_NOOP("Texts", "The unpacking failed: %s");

// Other launchers' libraries: what of them is not brought over and why (the import dialog's list,
// after the file, line, element and game's name).
//: %s is the XML reader's own (English) description of the fault
inline constexpr const char* LibraryNoXml = QT_TRANSLATE_NOOP("Texts", "the file is no XML: %s");
//: %s is the XML element's name, which stays as it is
inline constexpr const char* LibraryRootElementIsNo = QT_TRANSLATE_NOOP("Texts", "the file's root element is no <%s>");
//: %s is the system's reason
inline constexpr const char* LibraryFileUnreadable = QT_TRANSLATE_NOOP("Texts", "the file cannot be read: %s");
inline constexpr const char* LibraryFileMissing = QT_TRANSLATE_NOOP("Texts", "there is no such file in the library");
//: %s is a number of megabytes
inline constexpr const char* LibraryFileTooLarge = QT_TRANSLATE_NOOP("Texts", "the file is larger than %s MB");
//: %s is the program's path as the library writes it
inline constexpr const char* LibraryProgramOutside = QT_TRANSLATE_NOOP("Texts", "its program lies outside the library: %s");
//: a gamebox is a game's folder in Boxer; %s is the program's path as the gamebox writes it
inline constexpr const char* GameboxProgramOutside = QT_TRANSLATE_NOOP("Texts", "its program lies outside the gamebox: %s");
//: a start line is one of the DOS commands run before the program
inline constexpr const char* LibraryDriveWithQuote =
    QT_TRANSLATE_NOOP("Texts", "a drive whose path holds a double quote cannot be written as a start line");
//: the first %s is the configuration file's path, the second the reason
inline constexpr const char* LibraryConfigUnreadable = QT_TRANSLATE_NOOP("Texts", "its DOSBox configuration %s cannot be read: %s");
inline constexpr const char* LibraryConfigStartsNothing =
    QT_TRANSLATE_NOOP("Texts", "its DOSBox configuration starts no program and is left out");
//: %s is the mount line as the library writes it
inline constexpr const char* LibraryMountOutside = QT_TRANSLATE_NOOP("Texts", "a mount of a place outside the library is left out: %s");
//: %s is the program's path
inline constexpr const char* ProgramNameNotOneWord =
    QT_TRANSLATE_NOOP("Texts", "the program's name cannot stand in a DOS command line: %s");

// Boxer's gameboxes (a gamebox is a game's folder in Boxer).
inline constexpr const char* BoxerBinaryPlist = QT_TRANSLATE_NOOP("Texts", "a binary property list is not read");
inline constexpr const char* BoxerNoProgram = QT_TRANSLATE_NOOP("Texts", "the gamebox names no program and is left out");
//: %s is a file name, which stays as it is
inline constexpr const char* BoxerCdWithoutCue = QT_TRANSLATE_NOOP("Texts", "a CD folder without %s is not brought over");
//: %s is the drive's letter
inline constexpr const char* BoxerSecondDrive = QT_TRANSLATE_NOOP("Texts", "a second drive %s: is not brought over");
//: %s is the reason
inline constexpr const char* BoxerSettingsUnreadable = QT_TRANSLATE_NOOP("Texts", "its DOSBox settings cannot be read: %s");
//: %s is the gameboxes' file name ending, which stays as it is
inline constexpr const char* BoxerNoGamebox = QT_TRANSLATE_NOOP("Texts", "there is no gamebox (%s) in the folder");

// DBGL's export.
inline constexpr const char* DbglNoTitle = QT_TRANSLATE_NOOP("Texts", "a profile without a title is left out");
inline constexpr const char* DbglNoConfiguration =
    QT_TRANSLATE_NOOP("Texts", "the profile holds no DOSBox configuration and is left out");
//: %s is the GamePack's file name
inline constexpr const char* DbglPackedGamePack =
    QT_TRANSLATE_NOOP("Texts", "a GamePack is read once unpacked: unpack %s into a folder of its own and choose that folder");

// D-Fend Reloaded's profiles.
inline constexpr const char* DfendNulByte = QT_TRANSLATE_NOOP("Texts", "the profile holds a NUL byte: it is no text file");
inline constexpr const char* DfendKeyBeforeSection = QT_TRANSLATE_NOOP("Texts", "a key before the first section");
inline constexpr const char* DfendNoKeyValue = QT_TRANSLATE_NOOP("Texts", "a line that is no key=value");
//: %s is the profile's mode as the profile writes it (ScummVM, Windows...)
inline constexpr const char* DfendOtherMode = QT_TRANSLATE_NOOP("Texts", "a %s profile is no DOSBox game and is left out");
inline constexpr const char* DfendNoProgram = QT_TRANSLATE_NOOP("Texts", "the profile names no program and is left out");
//: %s is the drive as the profile writes it
inline constexpr const char* DfendDriveUnreadable = QT_TRANSLATE_NOOP("Texts", "a drive that cannot be read is left out: %s");
inline constexpr const char* DfendControllerImage =
    QT_TRANSLATE_NOOP("Texts", "an image on a disk controller (for booting) is not brought over");
inline constexpr const char* DfendAskedCdDrive = QT_TRANSLATE_NOOP("Texts", "a real CD drive asked for at the start is not brought over");
//: %s is the drive's folder as the profile writes it
inline constexpr const char* DfendDriveOutside = QT_TRANSLATE_NOOP("Texts", "a drive of a place outside the library is left out: %s");
//: %s is the drive's type as the profile writes it
inline constexpr const char* DfendDriveType = QT_TRANSLATE_NOOP("Texts", "a drive of type %s is not brought over");
//: %s is the program as the profile writes it
inline constexpr const char* DfendProgramNoFile = QT_TRANSLATE_NOOP("Texts", "its program names no file: %s");
inline constexpr const char* DfendBootImage = QT_TRANSLATE_NOOP("Texts", "booting from a disk image is not brought over");
//: %s is the profiles' file name ending, which stays as it is
inline constexpr const char* DfendNoProfile = QT_TRANSLATE_NOOP("Texts", "there is no profile (%s) in the library");
//: %s is the system's reason
inline constexpr const char* DfendProfileUnreadable = QT_TRANSLATE_NOOP("Texts", "the profile cannot be read: %s");

// LaunchBox's platform file.
inline constexpr const char* LaunchBoxNoTitle = QT_TRANSLATE_NOOP("Texts", "a game without a title is left out");
inline constexpr const char* LaunchBoxNoApplication = QT_TRANSLATE_NOOP("Texts", "the game has no application path and is left out");
//: %s is the application path as the library writes it
inline constexpr const char* LaunchBoxApplicationOutside =
    QT_TRANSLATE_NOOP("Texts", "its application path leads outside the library: %s");
//: %s is the application path as the library writes it
inline constexpr const char* LaunchBoxApplicationNoFile = QT_TRANSLATE_NOOP("Texts", "its application path names no file: %s");
inline constexpr const char* LaunchBoxConfigNoProgram = QT_TRANSLATE_NOOP("Texts", "its DOSBox configuration starts no program");
//: %s is the launcher's path
inline constexpr const char* LaunchBoxNoConfig = QT_TRANSLATE_NOOP("Texts", "no DOSBox configuration beside its launcher %s");
//: %s is the configuration's path as the library writes it
inline constexpr const char* LaunchBoxConfigOutside = QT_TRANSLATE_NOOP("Texts", "its DOSBox configuration is not in the library: %s");
inline constexpr const char* LaunchBoxAdditionalApplications =
    QT_TRANSLATE_N_NOOP("Texts", "%n additional applications (extras, alternate launchers) are not brought over");

// Lutris's game files and database.
inline constexpr const char* LutrisDatabaseNotOpened = QT_TRANSLATE_NOOP("Texts", "the database cannot be opened");
inline constexpr const char* LutrisNoSqlite = QT_TRANSLATE_NOOP("Texts", "the file is no SQLite database");
//: %s is the database's (English) reason
inline constexpr const char* LutrisDatabaseUnreadable = QT_TRANSLATE_NOOP("Texts", "the database cannot be read: %s");
//: %s is a table's name, which stays as it is
inline constexpr const char* LutrisNoTable = QT_TRANSLATE_NOOP("Texts", "the database has no %s table");
//: the first %s is a table's name, the second a column's, which stay as they are
inline constexpr const char* LutrisNoColumn = QT_TRANSLATE_NOOP("Texts", "the %s table has no %s column");
//: the first %s is a table's name, which stays as it is; the second the database's (English) reason
inline constexpr const char* LutrisTableUnreadable = QT_TRANSLATE_NOOP("Texts", "the %s table cannot be read: %s");
//: %s is the database's (English) reason
inline constexpr const char* LutrisCategoriesUnreadable = QT_TRANSLATE_NOOP("Texts", "the category tables cannot be read: %s");
//: %s is the YAML reader's own (English) description of the fault
inline constexpr const char* LutrisNoYaml = QT_TRANSLATE_NOOP("Texts", "the file is no YAML: %s");
//: %s is a section's name, which stays as it is
inline constexpr const char* LutrisNoSection = QT_TRANSLATE_NOOP("Texts", "the file has no %s section");
//: %s is the path as the game file writes it
inline constexpr const char* LutrisPlaceOutside =
    QT_TRANSLATE_NOOP("Texts", "it names a place outside the chosen folder (choose a folder that holds it): %s");
inline constexpr const char* LutrisNoMainFile = QT_TRANSLATE_NOOP("Texts", "the game names no file for DOSBox and is left out");
inline constexpr const char* LutrisLaunchConfigs = QT_TRANSLATE_NOOP("Texts", "the game's other launch configurations are not brought over");
inline constexpr const char* LutrisNotInstalled = QT_TRANSLATE_NOOP("Texts", "the game is not installed in Lutris and is left out");
//: %s is the game file's name without its ending
inline constexpr const char* LutrisGameFileMissing = QT_TRANSLATE_NOOP("Texts", "its game file %s.yml is not in the library");
//: %s is the system's reason
inline constexpr const char* LutrisGameFileUnreadable = QT_TRANSLATE_NOOP("Texts", "the game file cannot be read: %s");
inline constexpr const char* LutrisOtherRunners = QT_TRANSLATE_N_NOOP("Texts", "%n games of other runners than DOSBox are not brought over");
inline constexpr const char* LutrisNothing = QT_TRANSLATE_NOOP("Texts", "there is no Lutris game file or database in the folder");

inline constexpr const char* CompanyHomePage = "https://www.velmora.example/";
inline constexpr const char* ProgramHomePage = "https://www.velmora.example/quorvane.htm";

}  // namespace Texts
