// The entry's Options dialog, where the user edits one entry's own options (apps.d/<key>/dosbox.conf
// beside the catalog file): its engine, DOSBox (the default; the dialog is then "DOSBox Options")
// or ScummVM, and the fields that engine takes.
//
// Every field starts empty, meaning "as in the base configuration". The dialog edits the options
// it was given and changes only what the user changed, so lines it does not know stay; OK writes
// them (reading the file again first, so that an edit made by hand while the dialog was open is
// kept too). The fields for DOSBox's own settings are DosboxSettingFields'.
#pragma once

#include <QDialog>

#include <memory>
#include <string>
#include <vector>

#include "core/DosboxVariant.h"
#include "core/EntryOptions.h"

class DocumentOpener;
class DosboxSettingFields;
class ScummvmOptionFields;
class QCheckBox;
class QComboBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

class EntryOptionsDialog : public QDialog {
    Q_OBJECT

public:
    explicit EntryOptionsDialog(QWidget* owner = nullptr);
    ~EntryOptionsDialog() override;

    // The entry the options belong to, as the catalog stores it, and where the catalog file is;
    // OK writes there. The title names the entry.
    void setEntry(const std::string& catalogFile, const std::string& name, const std::string& program);
    // Reads the entry's options from disk and shows them; false (after saying why) when the file
    // is there but cannot be read.
    bool loadOptions();

    // Shows the options in the fields.
    void setOptions(const EntryOptions& options);
    // The options shown, with what the user changed in the fields put in.
    EntryOptions options() const;
    // Puts what the user changed in the fields into other options; true when anything changed.
    bool applyChanges(EntryOptions& options) const;
    // OK keeps the changes in the dialog instead of writing them: for an entry that is not in the
    // catalog yet. The caller then puts them in with applyChanges.
    void setDeferred(bool deferred) { deferred_ = deferred; }

    // The DOSBox of Settings (its folder), for telling which DOSBox runs the entry; where a DOSBox
    // is asked for its version (none: not asked) and where files are opened (none: not opened).
    void setSettingsDosboxFolder(const std::string& folder) { settingsDosboxFolder_ = folder; }
    void setVersionQuery(DosboxVersionQuery* query) { versionQuery_ = query; }
    void setDocumentOpener(DocumentOpener* opener) { opener_ = opener; }
    // Fills the lists of machine types, sound cards and CPU cores for that DOSBox; typed and
    // chosen values stay.
    void fitListsTo(DosboxVariant variant);

    QComboBox* engineCombo = nullptr;            // DOSBox, ScummVM
    QLineEdit* dosboxEdit = nullptr;
    QPushButton* browseDosboxButton = nullptr;   // a menu: a program file or a folder
    QLabel* dosboxFoundLabel = nullptr;          // which DOSBox runs the entry
    QListWidget* cdList = nullptr;               // items show the path; Qt::UserRole holds its bytes
    QPushButton* addCdButton = nullptr;
    QPushButton* removeCdButton = nullptr;
    QPushButton* cdUpButton = nullptr;
    QPushButton* cdDownButton = nullptr;
    QListWidget* floppyList = nullptr;
    QPushButton* addFloppyButton = nullptr;
    QPushButton* removeFloppyButton = nullptr;
    QPushButton* floppyUpButton = nullptr;
    QPushButton* floppyDownButton = nullptr;
    QLabel* floppyNoteLabel = nullptr;
    QLineEdit* programFolderEdit = nullptr;
    QPushButton* browseProgramFolderButton = nullptr;
    QComboBox* cyclesCombo = nullptr;            // presets carry their value as Qt::UserRole
    QComboBox* machineCombo = nullptr;
    QComboBox* memsizeCombo = nullptr;
    QComboBox* sbtypeCombo = nullptr;
    QComboBox* coreCombo = nullptr;
    QPlainTextEdit* autoexecEdit = nullptr;
    // With the ScummVM engine, in place of the fields above.
    QLineEdit* scummvmGameIdEdit = nullptr;
    QComboBox* scummvmLanguageCombo = nullptr;
    QComboBox* scummvmGraphicsModeCombo = nullptr;
    QCheckBox* scummvmSubtitlesCheck = nullptr;
    QLabel* emptyFieldNote = nullptr;
    QPushButton* openOptionsFileButton = nullptr;
    QPushButton* openCapturesButton = nullptr;
    QPushButton* okButton = nullptr;
    QPushButton* cancelButton = nullptr;

public slots:
    void accept() override;
    void browseDosboxFile();
    void browseDosboxFolder();
    void browseProgramFolder();
    void addCdImages();
    void addFloppyImages();
    void openOptionsFile();
    void openCapturesFolder();
    // Looks at which DOSBox the entry would run with and fits the lists to it.
    void showWhichDosbox();
    // Shows the fields of the engine chosen in engineCombo.
    void showEngineFields();

private:
    bool scummvmChosen() const;
    void showTitle();
    void addImages(QListWidget* list, const QString& filter);
    std::string optionsFolder() const;

    std::string catalogFile_;
    std::string name_;
    std::string program_;
    std::string settingsDosboxFolder_;
    DosboxVersionQuery* versionQuery_ = nullptr;
    DocumentOpener* opener_ = nullptr;
    bool deferred_ = false;

    // What the fields were filled with: only a field that differs from it is written.
    EntryOptions shown_;
    std::string shownDosbox_;
    std::vector<std::string> shownCd_;
    std::vector<std::string> shownFloppy_;
    std::string shownProgramFolder_;
    QString shownAutoexec_;
    bool shownScummvm_ = false;
    std::unique_ptr<DosboxSettingFields> settings_;  // cycles, machine, memsize, sbtype, core
    std::unique_ptr<ScummvmOptionFields> scummvm_;   // game id, language, graphics mode, subtitles
    QFormLayout* form_ = nullptr;
    int firstDosboxRow_ = 0;   // the form's rows of each engine: [first, end)
    int firstScummvmRow_ = 0;
    int endScummvmRow_ = 0;
};
