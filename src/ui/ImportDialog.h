// The "Import Programs" dialog: what a search found, with check boxes, editable names and a choice
// of program per folder.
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

class ImportDialog final : public QDialog {
    Q_OBJECT

public:
    // Column indexes of candidatesTable.
    enum Column { NameColumn, ProgramColumn, FolderColumn, KindColumn, WhyColumn };
    // Why the scan took a candidate's program, in words (the Why column and the rows' tool tips).
    static QString reasonText(const ProgramCandidate& candidate);

    ImportDialog(std::vector<ProgramCandidate> candidates, const QStringList& groups, const QString& group,
                 QWidget* owner = nullptr);

    // The ticked candidates with the names (as stored: one line, trimmed) and programs as chosen.
    std::vector<ProgramCandidate> chosen() const;
    // The group text as stored (trimmed).
    QString groupText() const;
    // Chooses another program of the candidate's folder (an index into its programs).
    void chooseProgram(int row, int programIndex);
    // For a game ScummVM knows (the Kind column): run it in ScummVM, or in DOSBox.
    void chooseScummvm(int row, bool scummvm);
    // The Kind column's texts of such a game.
    static QString scummvmKindText();
    static QString dosboxKindText();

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
    void showEngine(int row, bool scummvm);

    std::vector<ProgramCandidate> candidates_;
};
