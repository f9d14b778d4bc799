// Carries out the commands on the catalog's entries: Add New Entry, Edit Entry, Delete Entry, an
// entry's DOSBox Options, its Game Info and favourite mark, the entries the import adds.
//
// Each command finds its entry when it starts, asks the user, then changes the catalog through
// the document on that same entry (or says it is gone) and shows the change in the list.
#pragma once

#include <QObject>
#include <QString>

#include <cstddef>
#include <optional>
#include <string>
#include <functional>
#include <vector>

#include "core/ProgramScan.h"

class CatalogDocument;
class CatalogView;
class EntryFilter;
class EntryOptionsDialog;
class LibraryStore;
struct GameInfo;
class ProgramRunner;
struct DosboxSettings;
struct ListItemTexts;
class QWidget;

class EntryCommands : public QObject {
    Q_OBJECT

public:
    EntryCommands(QWidget* window, CatalogDocument& document, CatalogView& view, EntryFilter& filter,
                  LibraryStore& library, const DosboxSettings& settings, ProgramRunner& runner);

    // True while the entry dialog serves Edit Entry (set before it opens, cleared by Add).
    bool isEditing() const { return editMode_; }

    // Add New Entry, filled in from a program found on disk when one is given.
    void addEntry(const ProgramCandidate* found = nullptr);
    void editEntry();
    void deleteEntry();
    void editEntryOptions();
    // The selected entry's details (game.ini); OK writes them.
    void editGameInfo();
    // The selected entry's saved games (SavedGames answers savedGamesRequested).
    void showSavedGames();
    // Sets or clears the selected entry's favourite mark, every other detail kept as stored.
    void toggleFavourite();
    // True when the selected entry is marked as a favourite.
    bool selectedIsFavourite() const;
    // The import's result: the dialog that offers what was found, then its one change of the
    // catalog (the chosen programs become entries of the group, made when missing).
    void offerImported(std::vector<ProgramCandidate> found) { offerImported(std::move(found), {}); }
    // The same; `dropped` is called when the dialog is cancelled or nothing was found.
    void offerImported(std::vector<ProgramCandidate> found, std::function<void()> dropped);
    // The archives among them are handed on to be installed (archivesChosen).
    void addImported(const QString& groupText, const std::vector<ProgramCandidate>& chosen);

    // The group of a dialog's group text, or a new one with a tab of its own.
    int groupIndexForText(const QString& text, const std::string& storedBytes);

signals:
    // What the selection's commands depend on may have changed.
    void selectionChanged();
    void statusMessage(const QString& text, int timeout);
    // Saved Games for the entry of this name and program, over `owner`.
    void savedGamesRequested(QWidget* owner, const std::string& name, const std::string& program);
    // Archives ticked in the import dialog, to be installed as dropped ones are.
    void archivesChosen(const std::vector<std::string>& archives);

private:
    std::optional<std::size_t> selectedEntry() const;
    void prepareOptionsDialog(EntryOptionsDialog& dialog, const std::string& name, const std::string& program);
    // The entry's details as game.ini holds them now; nothing after saying why over `owner` when
    // the file is there but cannot be read.
    std::optional<GameInfo> storedInfo(QWidget* owner, const std::string& name, const std::string& program) const;
    // Game Info for an entry of the catalog: OK writes at once.
    void showGameInfo(QWidget* owner, const std::string& name, const std::string& program);

    QWidget* window_;
    CatalogDocument& document_;
    CatalogView& view_;
    EntryFilter& filter_;
    LibraryStore& library_;
    const DosboxSettings& settings_;
    ProgramRunner& runner_;
    bool editMode_ = false;
};
