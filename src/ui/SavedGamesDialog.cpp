/*
 * Shows an entry's snapshots in a list with Restore, Open Folder and Close, and leaves the work to
 * its owner: the first two buttons only emit signals. The owner fills the dialog with setSnapshots
 * and setStoreBytes, puts setBusy around slow work and reads the choice with selectedName. Row n
 * of the list belongs to names_[n], so the two must be cleared and filled together. Which buttons
 * are on follows from busy_ and the selection, and updateButtons is called after a change of
 * either.
 */
#include "ui/SavedGamesDialog.h"

#include <QBoxLayout>
#include <QDateTime>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTreeWidget>

#include "ui/FormScale.h"

SavedGamesDialog::SavedGamesDialog(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("savedGamesDialog"));
    setWindowTitle(tr("Saved Games"));
    const FormScale px(this);

    snapshotList = new QTreeWidget(this);
    snapshotList->setObjectName(QStringLiteral("snapshotList"));
    snapshotList->setRootIsDecorated(false);
    snapshotList->setUniformRowHeights(true);
    snapshotList->setAllColumnsShowFocus(true);
    //: Column titles of the snapshots: when each was taken, how many files it holds and their size.
    snapshotList->setHeaderLabels({tr("Time"), tr("Files"), tr("Size")});
    // The spare width goes to the Time column instead of the last one, so that Files and Size stay
    // as narrow as their contents.
    snapshotList->header()->setStretchLastSection(false);
    snapshotList->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    snapshotList->setMinimumSize(px(360), px(180));
    storeSizeLabel = new QLabel(this);
    storeSizeLabel->setObjectName(QStringLiteral("storeSizeLabel"));
    restoreButton = new QPushButton(tr("&Restore"), this);
    restoreButton->setObjectName(QStringLiteral("restoreButton"));
    openFolderButton = new QPushButton(tr("&Open Folder"), this);
    openFolderButton->setObjectName(QStringLiteral("openFolderButton"));
    closeButton = new QPushButton(tr("Close"), this);
    closeButton->setObjectName(QStringLiteral("closeButton"));
    // Enter goes to Close unless another button has the focus, so that it does not start a restore
    // by accident.
    closeButton->setDefault(true);
    for (QPushButton* button : {restoreButton, openFolderButton, closeButton}) button->setMinimumSize(px(90), px(25));

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(px(12));
    buttons->addWidget(restoreButton);
    buttons->addWidget(openFolderButton);
    buttons->addStretch(1);
    buttons->addWidget(closeButton);
    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(px(12), px(10), px(12), px(10));
    main->setSpacing(px(7));
    main->addWidget(snapshotList, 1);
    main->addWidget(storeSizeLabel);
    main->addSpacing(px(4));
    main->addLayout(buttons);

    setTabOrder(snapshotList, restoreButton);
    setTabOrder(restoreButton, openFolderButton);
    setTabOrder(openFolderButton, closeButton);
    snapshotList->setFocus();

    connect(snapshotList, &QTreeWidget::currentItemChanged, this, &SavedGamesDialog::updateButtons);
    connect(restoreButton, &QPushButton::clicked, this, &SavedGamesDialog::restoreRequested);
    connect(openFolderButton, &QPushButton::clicked, this, &SavedGamesDialog::openFolderRequested);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::reject);
    // Nothing is listed yet, so this switches Restore off and leaves the other two on.
    updateButtons();
}

// Picks the largest unit that gives at least 1, in steps of 1024, with one decimal from KB up:
// 1023 gives "1023 bytes", 1536 gives "1.5 KB" and 1048576 gives "1.0 MB". The cast to int cannot
// overflow, as only values below 1024 reach it. GB is the last unit, so 2048 GB stays in GB.
QString SavedGamesDialog::sizeText(std::uint64_t bytes) {
    if (bytes < 1024) return tr("%n bytes", nullptr, static_cast<int>(bytes));
    const double kb = static_cast<double>(bytes) / 1024.0;
    //: Kilobytes.
    if (kb < 1024.0) return tr("%1 KB").arg(kb, 0, 'f', 1);
    const double mb = kb / 1024.0;
    //: Megabytes.
    if (mb < 1024.0) return tr("%1 MB").arg(mb, 0, 'f', 1);
    //: Gigabytes.
    return tr("%1 GB").arg(mb / 1024.0, 0, 'f', 1);
}

void SavedGamesDialog::setSnapshots(const QString& entryText, const std::vector<SnapshotInfo>& snapshots) {
    //: The window's title: %1 is the entry's name.
    setWindowTitle(tr("Saved Games - %1").arg(entryText));
    snapshotList->clear();
    names_.clear();
    const QLocale locale;
    for (const SnapshotInfo& snapshot : snapshots) {
        // The time is kept in seconds since the epoch and shown in this computer's time zone.
        QString when = locale.toString(QDateTime::fromSecsSinceEpoch(snapshot.time).toLocalTime(),
                                       QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        // Tells snapshots with the same time apart: a sequence of 2 adds " (2)", while 0 and 1
        // show the time alone.
        if (snapshot.sequence > 1) when += QStringLiteral(" (%1)").arg(snapshot.sequence);
        // Given the list as parent, the item is appended at its end, which keeps its row equal to
        // its index in names_. Sorting the list by a column would break that.
        auto* item = new QTreeWidgetItem(
            snapshotList, {when, QString::number(snapshot.files), sizeText(snapshot.bytes)});
        item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
        item->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
        names_.push_back(snapshot.name);
    }
    // Measured after the rows are in, since the widths follow from their texts.
    snapshotList->resizeColumnToContents(1);
    snapshotList->resizeColumnToContents(2);
    // The caller's first snapshot becomes the current one, so Restore can be used at once; after
    // each refill the selection is back there.
    if (!names_.empty()) snapshotList->setCurrentItem(snapshotList->topLevelItem(0));
    // Needed for an empty list, where no item becomes current and so no signal switches Restore
    // off.
    updateButtons();
}

void SavedGamesDialog::setStoreBytes(std::uint64_t bytes) {
    //: The size of every entry's saved games together ("All saved games: 1.5 MB").
    storeSizeLabel->setText(tr("All saved games: %1").arg(sizeText(bytes)));
}

std::string SavedGamesDialog::selectedName() const {
    // Without a current item the index is -1 and the name is empty. The upper bound matters while
    // setSnapshots fills the list, when a row exists before its name does.
    const int row = snapshotList->indexOfTopLevelItem(snapshotList->currentItem());
    return row >= 0 && static_cast<std::size_t>(row) < names_.size() ? names_[static_cast<std::size_t>(row)]
                                                                      : std::string();
}

// A plain flag, not a count: the first setBusy(false) ends it. Only the buttons are held back; the
// list can still be used.
void SavedGamesDialog::setBusy(bool busy) {
    busy_ = busy;
    updateButtons();
}

void SavedGamesDialog::updateButtons() {
    // Only Restore needs a selection. Open Folder works without one, as SavedGames then opens the
    // folder that holds the entry's snapshots.
    restoreButton->setEnabled(!busy_ && !selectedName().empty());
    openFolderButton->setEnabled(!busy_);
    closeButton->setEnabled(!busy_);
}
