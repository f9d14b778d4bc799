// File > "Import Library...": the dialog over the window, and the import of the games ticked there
// into the catalog: each game an entry in the group named as its group, with its options
// fragment, game details, play figures, cover and screenshots in the entry's folder. The files
// are written on a worker thread with a progress window that can stop it; the games whose files
// were written then become entries, in one save of the catalog.
#pragma once

#include <memory>

#include <QObject>
#include <QPointer>
#include <QString>

#include <cstddef>
#include <string>
#include <vector>

#include "core/LibraryImport.h"
#include "ui/LibraryImportDialog.h"

class CatalogDocument;
class CatalogView;
class EntryFilter;
class LibraryStore;
class QWidget;

class LibraryImporter final : public QObject {
    Q_OBJECT

public:
    LibraryImporter(QWidget* window, CatalogDocument& document, CatalogView& view, EntryFilter& filter,
                    LibraryStore& library);

    // The command: opens the dialog (window-modal), or brings the open one to the front.
    void open();
    LibraryImportDialog* dialog() const { return dialog_; }

    ~LibraryImporter() override;

    // Writes each game's files on a worker thread, then adds the games whose files were written
    // as entries (one save of the catalog) and emits `imported`; the entries' names are the
    // games' (the program's file name for a game with none). Games whose group is empty go into
    // the current group. Nothing happens while an import is writing.
    void importGames(const std::vector<ImportedGame>& games);
    // True from importGames until `imported`.
    bool isWriting() const { return job_ != nullptr; }
    // Stops the writing after the game being written: the games written so far are imported.
    void cancelWriting();

signals:
    void statusMessage(const QString& text, int timeout);
    // The import ended: `added` entries of `offered` games (fewer when it was stopped).
    void imported(std::size_t added, std::size_t offered);

private:
    struct Job;
    void showProgress();
    void finish();

    std::unique_ptr<Job> job_;

    QWidget* window_;
    CatalogDocument& document_;
    CatalogView& view_;
    EntryFilter& filter_;
    LibraryStore& library_;
    QPointer<LibraryImportDialog> dialog_;
};
