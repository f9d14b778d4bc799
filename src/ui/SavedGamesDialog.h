// The Saved Games dialog: an entry's snapshots of its saved games, newest first, with Restore and
// Open Folder; the store's whole size under the list. SavedGames fills it and answers its buttons.
#pragma once

#include <QDialog>
#include <QString>

#include <cstdint>
#include <string>
#include <vector>

#include "core/SaveSnapshots.h"

class QLabel;
class QPushButton;
class QTreeWidget;

class SavedGamesDialog : public QDialog {
    Q_OBJECT

public:
    explicit SavedGamesDialog(QWidget* owner = nullptr);

    // Shows the entry's name in the caption and its snapshots in the list (the first selected).
    void setSnapshots(const QString& entryText, const std::vector<SnapshotInfo>& snapshots);
    void setStoreBytes(std::uint64_t bytes);
    // The folder name of the selected snapshot; empty when none is.
    std::string selectedName() const;
    // While work runs off the window's thread the buttons wait.
    void setBusy(bool busy);

    // "12.3 MB", "512 bytes".
    static QString sizeText(std::uint64_t bytes);

    QTreeWidget* snapshotList = nullptr;  // Time (local), Files, Size
    QLabel* storeSizeLabel = nullptr;
    QPushButton* restoreButton = nullptr;
    QPushButton* openFolderButton = nullptr;
    QPushButton* closeButton = nullptr;

signals:
    void restoreRequested();
    void openFolderRequested();

private:
    void updateButtons();

    std::vector<std::string> names_;  // of the list's rows
    bool busy_ = false;
};
