// The first start's offer: once the window is up after the message that no DOSBox folder is set,
// the DOSBox and ScummVM programs Find sees (ProgramSearch), the best first, set up with one key
// as Settings' OK would set them; Not Now (Esc), or nothing found, leaves everything as it was.
#pragma once

#include <QDialog>
#include <QPointer>

#include <optional>
#include <string>

#include "core/DosboxSettings.h"
#include "ui/ProgramSearch.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QTreeWidget;
class ProgramRunner;

// The dialog: the DOSBox programs found with their folders, the best one current; the ScummVM
// programs when any were found, used too unless their box is unticked. Enter takes the choice.
class SetupOfferDialog : public QDialog {
    Q_OBJECT

public:
    SetupOfferDialog(QWidget* owner, const FoundPrograms& found);

    // The folder of the DOSBox chosen, as Settings' Find fills it in.
    std::string dosboxFolder() const;
    // The ScummVM program chosen; nothing when none was offered or its box is unticked.
    std::optional<std::string> scummvmProgram() const;

    QLabel* introLabel = nullptr;
    QTreeWidget* dosboxList = nullptr;    // description and folder, as Find's menu shows them
    QGroupBox* scummvmGroup = nullptr;    // ticked; hidden when no ScummVM was found
    QTreeWidget* scummvmList = nullptr;   // description and program file
    QPushButton* useButton = nullptr;     // the default button
    QPushButton* notNowButton = nullptr;  // Esc too

private:
    void showUseCaption();

    FoundPrograms found_;
};

class SetupOffer : public QObject {
    Q_OBJECT

public:
    // The window's settings, which its ProgramRunner reads too: changed only when the offer is
    // taken, then written to `settingsFile`.
    SetupOffer(QWidget& window, std::string settingsFile, DosboxSettings& settings, const ProgramRunner& runner);

    // Looks for the programs on a worker thread (once); the offer opens over the window when they
    // are back, unless no DOSBox was found or the user has gone on meanwhile (a DOSBox folder set
    // in Settings, another dialog open, the window closed).
    void start();
    // Where the search looks; the real places unless set before start().
    void setPlaces(ProgramSearchPlaces places) { places_ = std::move(places); }

signals:
    // The search is over, and the offer, when one opened, answered.
    void finished();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void offer(FoundPrograms found);

    QWidget& window_;
    std::string settingsFile_;
    DosboxSettings& settings_;
    const ProgramRunner& runner_;
    ProgramSearchPlaces places_;
    bool started_ = false;
    QPointer<SetupOfferDialog> open_;
};

// What Settings' OK does with its values, and the offer's Use These too: writes them to the
// settings file (clearing its read-only state first; a failed write is not reported) and applies
// them to the running window at once (even when the write failed), its DOSBox's and ScummVM's
// versions asked in the background.
void applySettings(const std::string& settingsFile, const DosboxSettings& values, DosboxSettings& inUse,
                   const ProgramRunner& runner);

// The values Settings gives on OK when opened on `current` with the DOSBox folder filled in by
// Find and the ScummVM program (when given) by Browse: the same dialog's own reading of them.
DosboxSettings settingsAsOkGives(const DosboxSettings& current, const std::string& dosboxFolder,
                                 const std::optional<std::string>& scummvmProgram);
