#include "ui/EntryFilter.h"
#include <iterator>

#include <QAbstractItemView>
#include <QAction>
#include <QBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QStatusBar>
#include <QStyle>
#include <QToolButton>
#include <algorithm>
#include <string_view>
#include <utility>

#include "core/ProgramScan.h"
#include "ui/CatalogDocument.h"
#include "ui/EntryList.h"
#include "ui/EntryListView.h"
#include "ui/LibraryColumns.h"
#include "ui/LibraryStore.h"
#include "ui/MainActions.h"
#include "ui/ToolBarArea.h"

EntryFilter::EntryFilter(QWidget* window, ToolBarArea& toolBarArea, const MainActions& actions,
                         const CatalogDocument& document, EntryListView& list, QWidget* barParent)
    : QObject(window), window_(window), toolBarArea_(toolBarArea), actions_(actions), document_(document), list_(list) {
    setObjectName(QStringLiteral("entryFilter"));
    field_ = toolBarArea_.filterField();
    field_->installEventFilter(this);
    connect(field_, &QLineEdit::textChanged, this, &EntryFilter::onTextChanged);
    // The field's context menu (the Menu key too) offers the library's own filters.
    field_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(field_, &QWidget::customContextMenuRequested, this, &EntryFilter::showFieldMenu);
    connect(actions_.filterFavouritesAction, &QAction::triggered, this,
            [this] { field_->setText(QStringLiteral("is:favourite")); });
    connect(actions_.filterPlayedAction, &QAction::triggered, this, [this] {
        field_->setText(QStringLiteral("is:played"));
        list_.sortBy(LastPlayedColumn, true);  // the last played first
    });
    connect(&document_, &CatalogDocument::reloaded, this, [this] { keys_.clear(); });

    findBar_ = new QWidget(barParent);
    findBar_->setObjectName(QStringLiteral("findBar"));
    findBarLayout_ = new QHBoxLayout(findBar_);
    findBarLayout_->setContentsMargins(4, 2, 4, 2);
    closeFindButton_ = new QToolButton(findBar_);
    closeFindButton_->setObjectName(QStringLiteral("closeFindBarButton"));
    closeFindButton_->setAutoRaise(true);
    closeFindButton_->setFocusPolicy(Qt::NoFocus);
    // Its icon is read when the bar first shows (showFindBar), not on the way to the first paint.
    closeFindButton_->setToolTip(tr("Close the find bar (Esc)"));
    connect(closeFindButton_, &QToolButton::clicked, this, [this] {
        field_->clear();
        closeFindBar();
    });
    findBarLayout_->addWidget(closeFindButton_);
    findBarLayout_->addStretch(1);
    findBar_->hide();
}

void EntryFilter::setLibrary(const LibraryStore* library) {
    library_ = library;
    connect(library_, &LibraryStore::loaded, this, &EntryFilter::onLibraryChanged);
    connect(library_, &LibraryStore::changed, this, &EntryFilter::onLibraryChanged);
}

void EntryFilter::addStatusLabels(QStatusBar& statusBar) {
    matchGroupLabel_ = new QLabel(&statusBar);
    matchGroupLabel_->setObjectName(QStringLiteral("matchGroupLabel"));
    countLabel_ = new QLabel(&statusBar);
    countLabel_->setObjectName(QStringLiteral("filterCountLabel"));
    countLabel_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);  // its width is fixed (see updateStatus)
    statusBar.addPermanentWidget(matchGroupLabel_);
    statusBar.addPermanentWidget(countLabel_);
    matchGroupLabel_->hide();
    countLabel_->hide();
}

// ---- the field and the find bar ----------------------------------------------------------------

void EntryFilter::focus() {
    // With the tool bar hidden the field shows in the find bar above the list; the bar's own
    // visibility and its View > Toolbar tick stay as the user set them.
    if (!actions_.showToolBarAction->isChecked()) showFindBar();
    field_->setFocus(Qt::ShortcutFocusReason);
    field_->selectAll();
}

void EntryFilter::followToolBar(bool shown) {
    if (shown)
        closeFindBar();
    else if (!field_->text().isEmpty())
        showFindBar();
}

void EntryFilter::clear() { field_->clear(); }

void EntryFilter::showFieldMenu(const QPoint& at) {
    QMenu* menu = field_->createStandardContextMenu();
    menu->setObjectName(QStringLiteral("filterFieldMenu"));
    menu->addSeparator();
    menu->addAction(actions_.filterFavouritesAction);
    menu->addAction(actions_.filterPlayedAction);
    menu->exec(field_->mapToGlobal(at));
    delete menu;
}

void EntryFilter::showFindBar() {
    if (closeFindButton_->icon().isNull())
        closeFindButton_->setIcon(window_->style()->standardIcon(QStyle::SP_DialogCloseButton));
    if (field_->parentWidget() != findBar_) {
        findBarLayout_->insertWidget(0, field_);
        field_->show();
    }
    findBar_->show();
}

void EntryFilter::closeFindBar() {
    const bool hadFocus = field_->hasFocus();
    toolBarArea_.takeBackFilterField();
    findBar_->hide();
    if (hadFocus) list_.currentView()->setFocus(Qt::OtherFocusReason);
}

// ---- the matches ------------------------------------------------------------------------------

void EntryFilter::onTextChanged(const QString& text) {
    const bool wasFiltering = isFiltering();
    const bool wasLibrary = libraryFilter_.has_value();
    const ShownTextFilter previous = std::exchange(filter_, ShownTextFilter(text));
    // Every library word holds a colon: a text without one takes the plain filter's way alone.
    libraryFilter_.reset();
    if (library_ && isFiltering() && text.contains(QLatin1Char(':'))) libraryFilter_ = LibraryFilter::fromText(text);
    const Catalog& catalog = document_.catalog();
    if (libraryFilter_) {
        std::vector<std::size_t> matches = libraryFilter_->matches(catalog, *library_, keys_);
        if (!wasFiltering || matches != shownMatches_) {
            emit rowsWanted(matches);
            shownMatches_ = std::move(matches);
        }
    } else if (isFiltering()) {
        // A longer text can only keep some of the matches shown: only those need a look.
        const auto holds = [this](std::string_view shown) { return filter_.foundIn(shown); };
        const bool narrowed = wasFiltering && !wasLibrary && previous.narrowsTo(filter_);
        std::vector<std::size_t> matches = withDetailsHolding(
            narrowed ? MatchingEntries(catalog, holds, &shownMatches_) : MatchingEntries(catalog, holds));
        // A character that keeps the same matches (typing on within a word) leaves the list as it
        // is. Matches found among the last ones are the same when they are as many.
        if (!wasFiltering || (narrowed ? matches.size() != shownMatches_.size() : matches != shownMatches_)) {
            emit rowsWanted(matches);
            shownMatches_ = std::move(matches);
        }
    } else if (wasFiltering) {
        keys_.clear();  // the catalog's changes are not followed while the group's list shows
        emit groupWanted();
    }
    updateStatus();
}

std::vector<std::size_t> EntryFilter::allMatches() {
    if (libraryFilter_) return libraryFilter_->matches(document_.catalog(), *library_, keys_);
    return withDetailsHolding(
        MatchingEntries(document_.catalog(), [this](std::string_view shown) { return filter_.foundIn(shown); }));
}

std::vector<std::size_t> EntryFilter::withDetailsHolding(std::vector<std::size_t> matches) {
    if (library_ == nullptr || library_->isEmpty()) return matches;
    const std::vector<std::size_t> more = EntriesWithDetailsHolding(filter_, document_.catalog(), *library_, keys_);
    if (more.empty()) return matches;
    std::vector<std::size_t> all;
    all.reserve(matches.size() + more.size());
    std::set_union(matches.begin(), matches.end(), more.begin(), more.end(), std::back_inserter(all));
    return all;
}

void EntryFilter::refresh(std::optional<std::size_t> keepSelected) {
    keys_.clear();  // after a change of the catalog
    refill(keepSelected);
}

void EntryFilter::onLibraryChanged() {
    if (libraryFilter_) refill(selectedPosition());
}

void EntryFilter::refill(std::optional<std::size_t> keepSelected) {
    if (!isFiltering()) return;
    shownMatches_ = allMatches();
    emit rowsWanted(shownMatches_);
    if (keepSelected) {
        for (int row = 0; row < list_.listItemCount(); ++row) {
            if (list_.model().entryAt(row) == *keepSelected) {
                list_.selectRow(row);
                break;
            }
        }
    }
    updateStatus();
}

std::optional<std::size_t> EntryFilter::selectedPosition() const {
    const int row = list_.selectedRow();
    if (!isFiltering() || row < 0) return std::nullopt;
    const std::size_t position = list_.model().entryAt(row);
    if (position >= document_.catalog().entries.size()) return std::nullopt;
    return position;
}

void EntryFilter::showSelectedGroup() {
    const Catalog& catalog = document_.catalog();
    const std::optional<std::size_t> match = selectedPosition();
    matchGroupLabel_->setVisible(match.has_value());
    //: The status bar while filtering: the group of the selected match.
    if (match && catalog.IsValidGroup(catalog.entries.GroupIndexAt(*match)))
        matchGroupLabel_->setText(
            tr("Group: %1").arg(Local(catalog.groups[std::size_t(catalog.entries.GroupIndexAt(*match))])));
}

void EntryFilter::updateStatus() {
    countLabel_->setVisible(isFiltering());
    if (isFiltering()) {
        const int total = static_cast<int>(document_.catalog().entries.size());
        //: The status bar while filtering: how many of the catalog's entries match ("5 of 120 entries").
        const QString count = tr("%1 of %n entries", nullptr, total);
        // A label of fixed size: a count of another width then changes no layout, and each typed
        // character repaints the label alone instead of the whole window. Sized for the total's
        // sentence with its numbers as zeros; measured again only when that text (the number of
        // digits, or the plural form of another total) or the font changes, not at every character.
        QString widest = count.arg(total);
        for (QChar& c : widest)
            if (c.isDigit()) c = QLatin1Char('0');
        if (countWidest_ != widest || countFont_ != countLabel_->font()) {
            countWidest_ = widest;
            countFont_ = countLabel_->font();
            // As wide as the label itself lays the text out (the letters' overhang counted), and
            // never narrower than the text's advance.
            const QFontMetrics metrics = countLabel_->fontMetrics();
            const int textWidth = std::max(metrics.horizontalAdvance(widest),
                                           metrics.boundingRect(QRect(), Qt::TextSingleLine, widest).width());
            const QSize size(textWidth + 2 * countLabel_->margin() + 2 * countLabel_->frameWidth(),
                             countLabel_->sizeHint().height());
            if (countLabel_->size() != size || countLabel_->minimumSize() != size) countLabel_->setFixedSize(size);
        }
        countLabel_->setText(count.arg(list_.listItemCount()));
    }
    emit statusChanged();
}

// ---- keys -------------------------------------------------------------------------------------

bool EntryFilter::eventFilter(QObject* watched, QEvent* event) {
    if (watched == field_ && (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride))
        return handleKey(static_cast<QKeyEvent*>(event));
    return QObject::eventFilter(watched, event);
}

// True when a key pressed in the filter field is a shortcut of one of the window's enabled
// commands that the field has no use for. Ctrl+A and Del stay the field's own (select all, delete).
bool EntryFilter::isWindowShortcut(const QKeyEvent* event) const {
    const QKeySequence pressed(event->keyCombination());
    if (pressed == QKeySequence(Qt::CTRL | Qt::Key_A) || pressed == QKeySequence(Qt::Key_Delete)) return false;
    const QList<QAction*> commands = window_->actions();
    return std::any_of(commands.begin(), commands.end(), [&pressed](const QAction* action) {
        return action->isEnabled() && action->shortcuts().contains(pressed);
    });
}

bool EntryFilter::handleKey(QKeyEvent* event) {
    const int key = event->key();
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    const bool holdsText = !field_->text().isEmpty();
    // Down, Enter and Esc act on the field's text; with an empty field they are not the field's
    // (Enter is then the window's Run). Esc also closes the find bar.
    const bool fieldKey =
        plain && ((holdsText && (key == Qt::Key_Down || key == Qt::Key_Return || key == Qt::Key_Enter ||
                                 key == Qt::Key_Escape)) ||
                  (key == Qt::Key_Escape && findBar_->isVisible()));
    if (event->type() == QEvent::ShortcutOverride) {
        if (fieldKey) {
            event->accept();  // handled on the key press below, not by the window's shortcuts
            return true;
        }
        if (isWindowShortcut(event)) {
            // Not the field's: the window's command runs (Ctrl+E edits, F9 switches the view...).
            event->ignore();
            return true;
        }
        return false;
    }
    if (event->type() != QEvent::KeyPress || !fieldKey) return false;

    QAbstractItemView* view = list_.currentView();
    if (key == Qt::Key_Escape) {
        field_->clear();
        if (findBar_->isVisible()) closeFindBar();
        view->setFocus(Qt::OtherFocusReason);
        return true;
    }
    if (list_.listItemCount() == 0) return true;  // no match: nothing to go to or run
    if (list_.selectedRow() < 0) list_.selectRow(0);
    if (key == Qt::Key_Down) {
        view->setFocus(Qt::OtherFocusReason);
        view->scrollTo(view->currentIndex());
    } else if (actions_.runAction->isEnabled()) {
        actions_.runAction->trigger();
    }
    return true;
}
