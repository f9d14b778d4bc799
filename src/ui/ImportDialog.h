// Importing programs found on disk: the scan on a worker thread, and the "Import Programs" dialog
// that lists what it found with check boxes, editable names and a choice of program per folder.
#pragma once

#include <QDialog>
#include <QObject>
#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "core/ProgramScan.h"

class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;

// Runs ScanForPrograms on a thread of its own; progress and the result arrive as signals on the
// thread the job lives in. Deleting the job cancels the scan and waits for the thread. A scan that
// fails (throws) still ends with finished(), with no candidates and failed() true.
class ProgramScanJob final : public QObject {
    Q_OBJECT

public:
    // How the folders are searched: ScanForPrograms unless a test puts something else in its place.
    using Scan = std::function<std::vector<ProgramCandidate>(const std::vector<std::string>& paths,
                                                             const std::set<std::string>& known,
                                                             const std::atomic<bool>& cancel,
                                                             const std::function<void(const ScanProgress&)>& progress)>;

    ProgramScanJob(std::vector<std::string> paths, std::set<std::string> known, QObject* parent = nullptr,
                   Scan scan = ScanForPrograms);
    ~ProgramScanJob() override;

    void start();
    void cancel() { cancel_ = true; }
    bool cancelled() const { return cancel_; }
    // The candidates once finished() came.
    std::vector<ProgramCandidate> takeCandidates() { return std::move(candidates_); }
    // Once finished() came: whether the scan broke off with an error, and the message that says so.
    bool failed() const { return !errorText_.isEmpty(); }
    const QString& errorText() const { return errorText_; }

signals:
    void progressed(qulonglong folders, qulonglong candidates);
    void finished();

private:
    std::vector<std::string> paths_;
    std::set<std::string> known_;
    Scan scan_;
    std::atomic<bool> cancel_ = false;
    std::vector<ProgramCandidate> candidates_;
    QString errorText_;
    std::thread thread_;
};

class ImportDialog final : public QDialog {
    Q_OBJECT

public:
    // Column indexes of candidatesTable.
    enum Column { NameColumn, ProgramColumn, FolderColumn };

    ImportDialog(std::vector<ProgramCandidate> candidates, const QStringList& groups, const QString& group,
                 QWidget* owner = nullptr);

    // The ticked candidates with the names (as stored: one line, trimmed) and programs as chosen.
    std::vector<ProgramCandidate> chosen() const;
    // The group text as stored (trimmed).
    QString groupText() const;
    // Chooses another program of the candidate's folder (an index into its programs).
    void chooseProgram(int row, int programIndex);

    QLabel* introLabel = nullptr;
    QTableWidget* candidatesTable = nullptr;
    QPushButton* selectAllButton = nullptr;
    QPushButton* selectNoneButton = nullptr;
    QLabel* groupLabel = nullptr;
    QComboBox* groupCombo = nullptr;
    QPushButton* okButton = nullptr;
    QPushButton* cancelButton = nullptr;

public slots:
    void selectAll();
    void selectNone();
    void updateOkButton();

private:
    void setAllChecked(bool checked);

    std::vector<ProgramCandidate> candidates_;
};
