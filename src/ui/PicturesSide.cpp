#include "ui/PicturesSide.h"

#include <QCoreApplication>
#include <QEvent>
#include <QSplitter>
#include <QStringList>

#include "core/EntryFolder.h"
#include "ui/EntryListView.h"
#include "ui/LibraryColumns.h"
#include "ui/LibraryStore.h"
#include "ui/PicturesPane.h"
#include "ui/UiText.h"

namespace {

// The entry's details and play history as the pane shows them under its pictures.
QString libraryLine(const LibraryEntry& entry) {
    QStringList details;
    for (const int column : {GenreColumn, YearColumn, DeveloperColumn, SeriesColumn})
        if (const QString text = libraryColumnText(entry, column); !text.isEmpty()) details.append(text);
    QString line = details.join(QStringLiteral(" \u00b7 "));
    if (entry.plays.timesPlayed > 0) {
        const int times = static_cast<int>(entry.plays.timesPlayed);
        //: Under the pictures: how often the entry was played; %1 is the date and time of the last play.
        const QString played = times == 1 ? QCoreApplication::translate("PicturesPane", "Played once, last %1")
                                          : QCoreApplication::translate("PicturesPane", "Played %n times, last %1", nullptr, times);
        if (!line.isEmpty()) line += QLatin1Char('\n');
        line += played.arg(libraryColumnText(entry, LastPlayedColumn));
    }
    return line;
}

}  // namespace

PicturesSide::PicturesSide(QSplitter& splitter, std::string catalogFile, const LibraryStore& library, QObject* parent)
    : QObject(parent), splitter_(splitter), catalogFile_(std::move(catalogFile)), library_(library) {}

PicturesPane& PicturesSide::pane() {
    if (!pane_) {
        pane_ = new PicturesPane(&splitter_);
        pane_->hide();
        pane_->installEventFilter(this);
        splitter_.addWidget(pane_);
        splitter_.setStretchFactor(1, 0);
    }
    return *pane_;
}

void PicturesSide::setShown(bool shown) {
    if (shown) keys_ = true;
    if (!shown && !pane_) return;  // never shown: nothing to hide
    pane().setVisible(shown);
    if (!shown) {
        pane_->showEntry({}, {});  // nothing read or watched while hidden
        return;
    }
    pane_->setPreferredWidth(width_);  // the splitter's first layout gives it this width
    const int total = splitter_.width() - splitter_.handleWidth();
    if (total > width_) splitter_.setSizes({total - width_, width_});
}

void PicturesSide::showItem(const std::optional<ListItemTexts>& item) {
    if (!pane_ || pane_->isHidden()) return;
    if (!item) {
        pane_->showEntry({}, {});
        return;
    }
    pane_->showEntry(EntryFolderFor(catalogFile_, item->caption, item->subItems[0]), Local(item->caption));
    pane_->setLibraryText(libraryLine(library_.entry(item->caption, item->subItems[0])));
}

bool PicturesSide::eventFilter(QObject* watched, QEvent* event) {
    if (watched == pane_ && event->type() == QEvent::Resize && pane_->isVisible())
        width_ = pane_->width();  // the user's width, kept when the pane is hidden
    return QObject::eventFilter(watched, event);
}
