// The commands that bring programs in from the disk: files, folders and archives dropped on the
// window, File > Import Folder and File > Install from Archive, with the scan (ProgramImport) and
// the unpacking (ArchiveInstall) they start; what they find is offered through EntryCommands.
#pragma once

#include <QObject>
#include <QString>

#include <string>
#include <vector>

#include "core/DosboxSettings.h"

class CatalogDocument;
class ArchiveInstall;
class EntryCommands;
class PathMap;
class ProgramImport;
class ProgramRunner;
class QMimeData;
class QProgressDialog;
class QWidget;

class ImportCommands final : public QObject {
    Q_OBJECT

public:
    // ScummVM, for the scans' detection, is the one the runner finds; `settings` names the games
    // folder archives are unpacked into.
    ImportCommands(QWidget* window, CatalogDocument& document, EntryCommands& entries, ProgramRunner& runner,
                   const DosboxSettings& settings, const PathMap* pathMap);

    // A drop the window takes: paths, and no scan or unpacking under way.
    bool acceptsDrop(const QMimeData* mime) const;
    // Takes the dropped paths; their dialogs open once the drop is over, so that the program the
    // files came from is free. False when the drop is not taken.
    bool takeDrop(const QMimeData* mime);
    // One program file opens Add New Entry filled in; archives are installed; several files or a
    // folder are imported.
    void addDroppedFiles(const std::vector<std::string>& paths);
    void importFolder();
    // File > Install from Archive: archives chosen in a file dialog are installed.
    void installFromArchive();
    // Unpacks the archives into the games folder, then offers the programs found in them.
    void installArchives(const std::vector<std::string>& archives);
    // Scans folders and program files on a worker thread, then offers what it found.
    void startImport(const std::vector<std::string>& targets);
    // Ends a scan or an unpacking under way (the window's shut-down).
    void cancel();

    // True from the start of a folder scan until its result is back on this thread.
    bool isScanning() const;
    // The scan's progress window while a scan runs; null otherwise.
    QProgressDialog* scanProgress() const;
    // The unpacking's progress window while one runs, else null.
    QProgressDialog* unpackProgress() const;
    // The games folder archives are unpacked into (the settings', else ~/DOS Games).
    std::string gamesFolder() const;

signals:
    void statusMessage(const QString& text, int timeout);

private:
    bool isBusy() const;

    QWidget* window_;
    CatalogDocument& document_;
    EntryCommands& entries_;
    const DosboxSettings& settings_;
    ProgramImport* import_;
    ArchiveInstall* archives_;
};
