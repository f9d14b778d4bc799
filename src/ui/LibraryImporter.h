// File > "Import Library...": the dialog over the window, and the import of the games ticked there
// into the catalog: each game an entry in the group named as its group, with its options
// fragment, game details, play figures, cover and screenshots in the entry's folder.
#pragma once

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

    // Adds the games as entries (one save of the catalog), then writes each one's files; the
    // entries' names are the games' (the program's file name for a game with none). Games whose
    // group is empty go into the current group. Returns how many entries were added.
    std::size_t importGames(const std::vector<ImportedGame>& games);

signals:
    void statusMessage(const QString& text, int timeout);

private:
    // The entry's options, details, plays and pictures; what failed is added to `failures`.
    void writeFiles(const std::string& name, const ImportedGame& game, QStringList& failures);

    QWidget* window_;
    CatalogDocument& document_;
    CatalogView& view_;
    EntryFilter& filter_;
    LibraryStore& library_;
    QPointer<LibraryImportDialog> dialog_;
};
