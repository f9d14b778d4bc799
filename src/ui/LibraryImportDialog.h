// File > "Import Library...": one page for each kind of other launcher's library. A page finds
// the library where it usually lives (or the user chooses its folder), reads it on a worker
// thread with a progress bar that can be cancelled, and shows the games with a tick box each,
// what is not brought over and why, and a count; Import hands the ticked games on.
#pragma once

#include <QDialog>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "core/LibraryImport.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QStackedWidget;
class QTreeWidget;

// A kind of library as the dialog offers it: its page's title and object name ("<name>Page").
struct LibraryKindTitle {
    LibraryKind kind;
    const char* title;
    const char* name;
};
// Every kind, in the order of the dialog's list (a new kind is one line there).
const std::vector<LibraryKindTitle>& libraryKindTitles();
QString libraryKindTitle(LibraryKind kind);

// How a page reads a library: ReadLibrary (an empty one) unless a test puts something else in its place. Called
// on a worker thread.
using LibraryReader = std::function<LibraryRead(LibraryKind kind, const std::string& root)>;

class LibraryPage final : public QWidget {
    Q_OBJECT

public:
    // Columns of gamesList.
    enum Column { NameColumn, GroupColumn, ProgramColumn, BringsColumn, NoteColumn };

    // `known`: the programs the catalog holds (their games are offered unticked); `home`: the
    // user's home folder, where FindLibraries looks.
    LibraryPage(LibraryKind kind, const std::set<std::string>& known, const std::string& home, LibraryReader reader,
                QWidget* parent = nullptr);

    LibraryKind kind() const { return kind_; }
    // True from Read until the result is shown or the read is cancelled.
    bool isReading() const { return reading_; }
    // The games shown, in the list's order, and whether each is ticked.
    const std::vector<ImportedGame>& games() const { return games_; }
    std::vector<ImportedGame> ticked() const;

    QLineEdit* folderEdit = nullptr;
    QPushButton* browseButton = nullptr;
    QPushButton* readButton = nullptr;
    QProgressBar* progressBar = nullptr;
    QPushButton* cancelButton = nullptr;
    QTreeWidget* gamesList = nullptr;
    QListWidget* problemsList = nullptr;
    QLabel* countLabel = nullptr;
    QPushButton* importButton = nullptr;

public slots:
    void browse();
    void read();
    void cancelRead();

signals:
    void importRequested(LibraryKind kind, const std::vector<ImportedGame>& games);
    // A read's result is shown (not after a cancelled one).
    void readShown();

private:
    void showRead(LibraryRead read, const QString& error);
    void setReading(bool reading);
    void updateCount();

    LibraryKind kind_;
    const std::set<std::string>& known_;
    LibraryReader reader_;
    std::vector<ImportedGame> games_;
    std::vector<bool> inCatalog_;
    std::size_t problems_ = 0;
    bool reading_ = false;
    bool shown_ = false;  // a read's result is on the page
    std::uint64_t generation_ = 0;  // the read whose result is awaited
};

class LibraryImportDialog final : public QDialog {
    Q_OBJECT

public:
    LibraryImportDialog(std::set<std::string> knownPrograms, const std::string& home, QWidget* owner = nullptr,
                        LibraryReader reader = {});

    LibraryPage* page(LibraryKind kind) const;
    LibraryPage* currentPage() const;

    QListWidget* kindList = nullptr;
    QStackedWidget* pages = nullptr;
    QPushButton* closeButton = nullptr;

signals:
    void importRequested(LibraryKind kind, const std::vector<ImportedGame>& games);

private:
    std::set<std::string> known_;
    std::vector<LibraryPage*> pages_;
};
