// The Settings dialog, where the user changes the program's DOSBox settings.
//
// The caller saves and applies what Values() returns after OK.
#pragma once

#include <QDialog>
#include <QStringList>

#include <string>
#include <vector>

#include "core/DosboxSettings.h"
#include "core/DosboxVariant.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QTimer;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QWidget;

class SettingsDialog : public QDialog {
    Q_OBJECT

public:
    explicit SettingsDialog(QWidget* owner = nullptr);

    // Copies the options into the controls (the drive-letter list is filled here).
    void setValues(const DosboxSettings& values);
    // The options as the controls hold them; the folder as typed, line breaks turned into blanks.
    DosboxSettings values() const;

    QWidget* buttonPanel = nullptr;
    QPushButton* okButton = nullptr;
    QPushButton* cancelButton = nullptr;
    QWidget* pagePanel = nullptr;
    QTabWidget* pages = nullptr;
    QWidget* generalPage = nullptr;
    QGroupBox* dosboxFolderGroup = nullptr;
    QLabel* folderLabel = nullptr;
    QLineEdit* folderEdit = nullptr;
    QPushButton* browseButton = nullptr;
    QPushButton* findButton = nullptr;
    QLabel* dosboxFoundLabel = nullptr;   // what the folder holds
    QMenu* installationMenu = nullptr;    // the installations Find found; choosing one fills the folder
    QTimer* foundTextTimer = nullptr;     // the folder is looked at once typing pauses
    QGroupBox* configOptionsGroup = nullptr;
    QLabel* driveLetterLabel = nullptr;
    QComboBox* driveLetterCombo = nullptr;
    QCheckBox* fullScreenCheck = nullptr;
    QCheckBox* keepAspectCheck = nullptr;
    QCheckBox* hideConsoleCheck = nullptr;
    QCheckBox* autoCloseCheck = nullptr;
    // The saved games' limits: after every other control in the Tab order.
    QGroupBox* savedGamesGroup = nullptr;
    QSpinBox* saveFileSizeSpin = nullptr;   // megabytes
    QSpinBox* saveFolderFilesSpin = nullptr;
    QSpinBox* savedSnapshotsSpin = nullptr;
    // Where archives are unpacked: after the saved games' limits.
    QGroupBox* gamesFolderGroup = nullptr;
    QLabel* gamesFolderLabel = nullptr;
    QLineEdit* gamesFolderEdit = nullptr;
    QPushButton* gamesBrowseButton = nullptr;

    // The games folder shown while the settings name none (the default below the home folder);
    // values() gives an empty folder while the field still holds it.
    void setDefaultGamesFolder(std::string folder) { defaultGamesFolder_ = std::move(folder); }

    // The ScummVM program: after the saved games' limits in the Tab order. Empty: the ScummVM
    // Find sees is used, and the label under the field names it.
    QGroupBox* scummvmGroup = nullptr;
    QLineEdit* scummvmEdit = nullptr;
    QPushButton* scummvmBrowseButton = nullptr;
    QLabel* scummvmFoundLabel = nullptr;

    // The window's language: after the ScummVM program in the Tab order. "System default" (stored
    // as empty), then the languages by their own names (stored as their codes, English as "en");
    // the note under it says when the choice would show another language than the one the window
    // shows, which happens at the next start.
    QLabel* languageLabel = nullptr;
    QComboBox* languageCombo = nullptr;
    QLabel* languageNote = nullptr;
    // The language the window shows ("de"; empty for English) and the system's languages (as
    // systemLanguages() gives them); the program's translation and the system's serve until
    // these are set.
    void setShownLanguage(const QString& code);
    void setSystemLanguages(const QStringList& languages);

    // Where the dialog asks programs for their version and where Find looks; the real ones serve
    // until these are set.
    void setVersionQuery(DosboxVersionQuery* query) { versionQuery_ = query; }
    void setSearchFolders(std::vector<std::string> folders) { searchFolders_ = std::move(folders); hasSearchFolders_ = true; }

public slots:
    void browseFolder();
    void showWhatFolderHolds();
    void findInstallations();
    void browseGamesFolder();
    void browseScummvm();
    // The ScummVM found, with its version once known (asked in the background meanwhile).
    void showWhichScummvm();
    // Shows the note under the language choice when it names another language than the window's.
    void showLanguageNote();

private:
    // showWhichScummvm, looking again up to `polls` more times while the version is being asked.
    void showScummvmFound(int polls);
    QWidget* buildLanguageField();
    // The Language setting the choice stands for.
    std::string languageSetting() const;
    DosboxVersionQuery& versionQuery() const;
    QGroupBox* buildScummvmField();
    std::vector<std::string> searchFolders() const;

    DosboxVersionQuery* versionQuery_ = nullptr;
    std::vector<std::string> searchFolders_;
    bool hasSearchFolders_ = false;
    std::string defaultGamesFolder_;
    char driveLetter_ = 'C';  // kept when the list has no selection
    std::string language_;       // the setting as given: kept while the choice is left as shown
    int languageShownIndex_ = 0;
    QString shownLanguage_;
    bool hasShownLanguage_ = false;
    QStringList systemLanguages_;
    bool hasSystemLanguages_ = false;
};
