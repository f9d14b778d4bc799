/*
 * Fills the list's library columns: each takes its caption, width, settings name and menu item
 * from one table, and its text and sort value from the row's library entry. The model finds that
 * entry by a key made from the row's name and program and keeps a pointer to it, which painting
 * and sorting then share. Those pointers have to be dropped through libraryChanged whenever the
 * library's data changes, and before any new sort. The view side shows, hides and sizes the
 * columns and remembers the width of a hidden one.
 */
#include "ui/LibraryColumns.h"

#include <QAction>
#include <QCoreApplication>
#include <QDateTime>
#include <QHeaderView>
#include <QMenu>
#include <QTreeView>

#include <algorithm>

#include "core/EntryFolder.h"
#include "core/SideBySide.h"
#include "core/TextOrder.h"
#include "shell/LocalText.h"
#include "ui/EntryListView.h"

namespace {

// One library column's fixed data. The rows of the table below have to stand in the order of the
// LibraryColumn enum, because info() finds them by position alone: YearColumn is EntryColumnCount
// + 1, so its data is row 1.
struct ColumnInfo {
    const char* name;     // in the settings file
    const char* caption;
    const char* action;   // the header menu's item
    int width;
};

// The captions are the column titles of the details view and the items of its header's menu, in
// the user's language where shown (libraryColumnCaption).
const ColumnInfo Columns[LibraryColumnCount] = {
    {"genre", QT_TRANSLATE_NOOP("LibraryColumns", "Genre"), "genreColumnAction", 100},
    //: A column title: the year a game came out.
    {"year", QT_TRANSLATE_NOOP("LibraryColumns", "Year"), "yearColumnAction", 50},
    {"developer", QT_TRANSLATE_NOOP("LibraryColumns", "Developer"), "developerColumnAction", 120},
    {"publisher", QT_TRANSLATE_NOOP("LibraryColumns", "Publisher"), "publisherColumnAction", 120},
    //: A column title: the series of games a game belongs to.
    {"series", QT_TRANSLATE_NOOP("LibraryColumns", "Series"), "seriesColumnAction", 100},
    //: A column title: the user's rating of a game, 1 to 5.
    {"rating", QT_TRANSLATE_NOOP("LibraryColumns", "Rating"), "ratingColumnAction", 50},
    //: A column title: "Yes" where a game is one of the user's favourites.
    {"favourite", QT_TRANSLATE_NOOP("LibraryColumns", "Favourite"), "favouriteColumnAction", 70},
    //: A column title: how many times a game was played.
    {"times-played", QT_TRANSLATE_NOOP("LibraryColumns", "Times Played"), "timesPlayedColumnAction", 90},
    //: A column title: the date and time a game was last played.
    {"last-played", QT_TRANSLATE_NOOP("LibraryColumns", "Last Played"), "lastPlayedColumnAction", 120},
    //: A column title: how long a game was played in all, hours and minutes.
    {"play-time", QT_TRANSLATE_NOOP("LibraryColumns", "Play Time"), "playTimeColumnAction", 70},
};

// Takes a column's number in the whole list, not in the table. There is no range check, so callers
// pass library columns only.
const ColumnInfo& info(int column) { return Columns[column - EntryColumnCount]; }

// One shared entry without data. It lives as long as the program, so a reference to it can be
// handed out for rows when no lookup is set.
const LibraryEntry& noEntry() {
    static const LibraryEntry none;
    return none;
}

}  // namespace

// The table holds the untranslated caption; it is translated at each call, under the same context
// name that the table's entries are marked with.
QString libraryColumnCaption(int column) { return QCoreApplication::translate("LibraryColumns", info(column).caption); }

int libraryColumnDefaultWidth(int column) { return info(column).width; }

// Walks the list's columns rather than the argument, which is what settles order and repeats:
// {YearColumn, GenreColumn, YearColumn} gives "genre,year". No columns give an empty text.
std::string libraryColumnsText(const std::vector<int>& columns) {
    std::string text;
    for (int column = EntryColumnCount; column < ListColumnCount; ++column) {
        if (std::find(columns.begin(), columns.end(), column) == columns.end()) continue;
        if (!text.empty()) text += ',';
        text += info(column).name;
    }
    return text;
}

std::vector<int> libraryColumnsFromText(std::string_view text) {
    std::vector<int> columns;
    for (int column = EntryColumnCount; column < ListColumnCount; ++column) {
        // Compares each piece between commas with this column's name, exactly, so a space beside a
        // comma makes a name unknown. For the year column in "genre,year", the first piece ends at
        // 5 and differs, the next runs from 6 to the end and matches. After the last piece, at is
        // size + 1, which ends the loop.
        for (std::size_t at = 0; at <= text.size();) {
            std::size_t end = text.find(',', at);
            if (end == std::string_view::npos) end = text.size();
            if (text.substr(at, end - at) == info(column).name) {
                columns.push_back(column);
                break;
            }
            at = end + 1;
        }
    }
    return columns;
}

// The result points into the entry, so it is good only while the entry is unchanged. A text column
// without a text gives an empty view, not nullopt: nullopt tells callers that the column is not a
// text column.
std::optional<std::string_view> libraryColumnSortText(const LibraryEntry& entry, int column) {
    switch (column) {
    case GenreColumn: return entry.info.genre;
    case DeveloperColumn: return entry.info.developer;
    case PublisherColumn: return entry.info.publisher;
    case SeriesColumn: return entry.info.series;
    default: return std::nullopt;
    }
}

// Zero stands for "not set" in the year, rating and play count, and gives no value, so that such
// rows show nothing and sort last.
std::optional<std::int64_t> libraryColumnNumber(const LibraryEntry& entry, int column) {
    const PlayHistory& plays = entry.plays;
    switch (column) {
    case YearColumn: return entry.info.year > 0 ? std::optional<std::int64_t>(entry.info.year) : std::nullopt;
    case RatingColumn: return entry.info.rating > 0 ? std::optional<std::int64_t>(entry.info.rating) : std::nullopt;
    case FavouriteColumn: return entry.info.favourite ? std::optional<std::int64_t>(1) : std::nullopt;
    case TimesPlayedColumn: return plays.timesPlayed > 0 ? std::optional(plays.timesPlayed) : std::nullopt;
    case LastPlayedColumn: return plays.lastPlayed;
    // Three plays of which three have no length give no value; with two such plays the total
    // counts, even when it is 0 seconds.
    case PlayTimeColumn:  // known once at least one run has a length
        return plays.timesPlayed > plays.unknownLengths ? std::optional(plays.totalSeconds) : std::nullopt;
    default: return std::nullopt;
    }
}

QString libraryColumnText(const LibraryEntry& entry, int column) {
    // A text column ends here even when its text is empty; what follows deals with number columns
    // only.
    if (const std::optional<std::string_view> text = libraryColumnSortText(entry, column)) return Local(*text);
    const std::optional<std::int64_t> number = libraryColumnNumber(entry, column);
    if (!number) return {};
    switch (column) {
    //: The Favourite column of a game that is one of the user's favourites.
    case FavouriteColumn: return QCoreApplication::translate("LibraryColumns", "Yes");
    case LastPlayedColumn: return QDateTime::fromSecsSinceEpoch(*number).toString(QStringLiteral("yyyy-MM-dd HH:mm"));
    case PlayTimeColumn: {
        // Leftover seconds are dropped and hours do not turn into days: 5159 seconds are 85
        // minutes, shown as "1:25", and 100 hours are "100:00". The minutes are padded to two
        // digits, so 5 minutes read "0:05".
        const std::int64_t minutes = *number / 60;
        return QStringLiteral("%1:%2").arg(minutes / 60).arg(minutes % 60, 2, 10, QLatin1Char('0'));
    }
    default: return QString::number(*number);
    }
}

// ---- the model's library columns ----------------------------------------------------------------

void EntryListModel::setLibraryLookup(LibraryLookup lookup) {
    // The pointers kept so far came from the old lookup, so they are dropped once the new one is
    // in place.
    library_ = std::move(lookup);
    libraryChanged();
}

void EntryListModel::libraryChanged() {
    // Both stores of pointers are emptied, the one for source rows and the one in the owned texts;
    // the entries are looked up again when next needed. A pointer left here could refer to an
    // entry that has moved or gone.
    std::fill(sourceLibrary_.begin(), sourceLibrary_.end(), nullptr);
    for (const OwnedTexts& kept : owned_) kept.library = nullptr;
    // Only the library columns are reported as changed. Without rows there is no valid index to
    // report.
    if (rowCount() > 0) emit dataChanged(index(0, EntryColumnCount), index(rowCount() - 1, ListColumnCount - 1));
}

const LibraryEntry& EntryListModel::libraryEntryAt(int row) const {
    if (!library_) return noEntry();
    const Row& item = rows_[static_cast<std::size_t>(row)];
    // The store for source rows gets its size at first use. Resizing it while other threads read
    // it would break them, so lookUpLibrary does this before it starts any.
    if (!(item.flags & Owned) && sourceLibrary_.size() != source_.size()) sourceLibrary_.assign(source_.size(), nullptr);
    // A reference to the slot itself, so that the assignment below fills the store. The address of
    // the lookup's result is kept, so that entry has to stay where it is until libraryChanged is
    // called.
    const LibraryEntry*& cached = item.flags & Owned ? owned_[item.ref].library : sourceLibrary_[item.ref];
    // The key is a digest of the name and program: worked out once, not at every paint.
    if (cached == nullptr) cached = &library_(EntryFolderKey(textAt(row, 0), textAt(row, 1)));
    return *cached;
}

void EntryListModel::lookUpLibrary() const {
    if (!library_ || rows_.empty()) return;
    if (sourceLibrary_.size() != source_.size()) sourceLibrary_.assign(source_.size(), nullptr);  // before the pieces
    const std::size_t n = rows_.size();
    const std::size_t pieces = ThreadsFor(n, 2048);
    // Each piece fills the slots of its own rows. The lookup is called from several threads at
    // once and has to allow that.
    RunSideBySide(pieces, [&](std::size_t piece) {
        for (auto [i, to] = PieceOf(n, pieces, piece); i < to; ++i) libraryEntryAt(static_cast<int>(i));
    });
}

TextSortKey* EntryListModel::orderRowsByLibrary(int column, bool descending, TextSortKey* keys,
                                                TextSortKey* other) const {
    // Done first, so that the loops below read kept pointers instead of working out a key for each
    // row. Both arrays need room for every row, and the caller has to use the returned pointer,
    // since the result may be in either.
    lookUpLibrary();
    const std::size_t n = rows_.size();
    // An entry without data is enough to tell the column's kind, as a text column gives an empty
    // view even for it.
    if (libraryColumnSortText(noEntry(), column)) {
        // The rows with a text in the list's text order, then the others as they stand.
        std::vector<int> valued;
        std::vector<int> empty;
        valued.reserve(n);
        for (std::size_t i = 0; i < n; ++i)
            (libraryColumnSortText(libraryEntryAt(static_cast<int>(i)), column)->empty() ? empty : valued)
                .push_back(static_cast<int>(i));
        // Here row is a position in valued, not a row of the model.
        const auto textAt = [this, &valued, column](int row) {
            return *libraryColumnSortText(libraryEntryAt(valued[static_cast<std::size_t>(row)]), column);
        };
        TextSortKey* const sorted = OrderRowsByText(valued.size(), textAt, descending, keys, other);
        // Turns positions in valued back into the model's rows: with valued {0, 2, 5}, a sorted
        // position 1 becomes row 2. The rows without a text then fill the places from
        // valued.size() on.
        for (std::size_t i = 0; i < valued.size(); ++i) sorted[i].row = valued[static_cast<std::size_t>(sorted[i].row)];
        for (std::size_t i = 0; i < empty.size(); ++i) sorted[valued.size() + i] = {0, empty[i]};
        return sorted;
    }
    // Numbers as eight-byte heads, one above the value (descending: its complement), so that no
    // value reaches the head of the rows without one, which go last either way.
    const std::size_t pieces = ThreadsFor(n, 8192);
    // Each piece counts into its own table, so the threads need no lock; the tables are added up
    // afterwards.
    std::vector<text_order::ByteCounts> countsOfPiece(pieces);
    RunSideBySide(pieces, [&](std::size_t piece) {
        text_order::ByteCounts& counts = countsOfPiece[piece];
        for (std::array<std::size_t, 256>& byteCount : counts) byteCount.fill(0);
        for (auto [i, to] = PieceOf(n, pieces, piece); i < to; ++i) {
            const std::optional<std::int64_t> number = libraryColumnNumber(libraryEntryAt(static_cast<int>(i)), column);
            std::uint64_t head = UINT64_MAX;
            if (number) {
                // Flipping the top bit makes signed numbers compare rightly as unsigned ones. The
                // year 1990 (0x7C6) becomes 0x80000000000007C7; descending, its complement is
                // larger than that of 1991, so 1991 comes first.
                head = (static_cast<std::uint64_t>(*number) ^ (std::uint64_t(1) << 63)) + 1;
                if (descending) head = ~head;
            }
            keys[i] = other[i] = {head, static_cast<int>(i)};
            // Counts how often each value occurs in each byte of the heads, lowest byte first: the
            // head of 1990 adds one to counts[0][0xC7] and to counts[1][0x07].
            for (std::size_t b = 0; b < 8; ++b) ++counts[b][(head >> (8 * b)) & 0xFF];
        }
    });
    // The first piece's table takes the sums, so there has to be at least one piece.
    text_order::ByteCounts& counts = countsOfPiece[0];
    for (std::size_t piece = 1; piece < pieces; ++piece)
        for (std::size_t b = 0; b < 8; ++b)
            for (std::size_t v = 0; v < 256; ++v) counts[b][v] += countsOfPiece[piece][b][v];
    return text_order::SortByHead(keys, other, n, counts);
}

// ---- the details view's library columns -------------------------------------------------------

void EntryListView::setUpLibraryColumns() {
    QHeaderView* header = detailsView_->header();
    for (int column = EntryColumnCount; column < ListColumnCount; ++column) {
        libraryWidths_[static_cast<std::size_t>(column - EntryColumnCount)] = info(column).width;
        header->resizeSection(column, info(column).width);
        header->setSectionHidden(column, true);
    }
    // A shown column's width is kept while it is hidden.
    connect(header, &QHeaderView::sectionResized, this, [this, header](int column, int, int size) {
        // Hiding a section reports a resize to 0, which must not replace the width to come back
        // to.
        if (isLibraryColumn(column) && size > 0 && !header->isSectionHidden(column))
            libraryWidths_[static_cast<std::size_t>(column - EntryColumnCount)] = size;
    });
    // The header sends customContextMenuRequested only under this policy.
    header->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(header, &QWidget::customContextMenuRequested, this, &EntryListView::showColumnsMenu);
}

void EntryListView::showColumnsMenu(const QPoint& pos) {
    if (!columnsMenu_) {  // made at its first need
        columnsMenu_ = new QMenu(this);
        columnsMenu_->setObjectName(QStringLiteral("columnsMenu"));
        for (int column = EntryColumnCount; column < ListColumnCount; ++column) {
            QAction* action = columnsMenu_->addAction(libraryColumnCaption(column));
            action->setObjectName(QString::fromLatin1(info(column).action));
            action->setCheckable(true);
            // triggered comes from the user's choice, not from setChecked, so setting the ticks
            // below neither changes a column nor emits libraryColumnsChanged.
            connect(action, &QAction::triggered, this, [this, column](bool shown) {
                setLibraryColumnShown(column, shown);
                emit libraryColumnsChanged();
            });
        }
    }
    // The ticks are set at every opening, since showLibraryColumns can change the columns too.
    // Actions are matched to columns by position, so the menu may hold nothing before or between
    // them.
    const QList<QAction*> actions = columnsMenu_->actions();
    for (int column = EntryColumnCount; column < ListColumnCount; ++column)
        actions[column - EntryColumnCount]->setChecked(!detailsView_->header()->isSectionHidden(column));
    columnsMenu_->popup(detailsView_->header()->mapToGlobal(pos));
}

void EntryListView::setLibraryColumnShown(int column, bool shown) {
    QHeaderView* header = detailsView_->header();
    // Hidden differs from shown exactly when the column is already as asked.
    if (header->isSectionHidden(column) != shown) return;
    const int width = libraryWidths_[static_cast<std::size_t>(column - EntryColumnCount)];  // showing resizes it
    header->setSectionHidden(column, !shown);
    if (shown) header->resizeSection(column, width);
}

std::vector<int> EntryListView::shownLibraryColumns() const {
    std::vector<int> columns;
    for (int column = EntryColumnCount; column < ListColumnCount; ++column)
        if (!detailsView_->header()->isSectionHidden(column)) columns.push_back(column);
    return columns;
}

// Columns not named are hidden. Unlike a choice in the menu, this emits no libraryColumnsChanged.
void EntryListView::showLibraryColumns(const std::vector<int>& columns) {
    for (int column = EntryColumnCount; column < ListColumnCount; ++column)
        setLibraryColumnShown(column, std::find(columns.begin(), columns.end(), column) != columns.end());
}

int EntryListView::columnWidth(int column) const {
    // The header gives 0 as the size of a hidden section, so the kept width is returned instead.
    if (isLibraryColumn(column) && detailsView_->header()->isSectionHidden(column))
        return libraryWidths_[static_cast<std::size_t>(column - EntryColumnCount)];
    return detailsView_->header()->sectionSize(column);
}

void EntryListView::setColumnWidth(int column, int width) {
    QHeaderView* header = detailsView_->header();
    width = std::clamp(width, 0, header->maximumSectionSize());
    // Stored here as well because the resize handler passes over hidden columns. For a hidden
    // catalog column no width is kept, and the call has no effect.
    if (isLibraryColumn(column)) libraryWidths_[static_cast<std::size_t>(column - EntryColumnCount)] = width;
    if (!header->isSectionHidden(column)) header->resizeSection(column, width);
}

void EntryListView::libraryLoaded() {
    // The old pointers have to go before the sort, which would otherwise order the rows by them.
    model_->libraryChanged();
    if (isLibraryColumn(sortColumn_)) sortItems();  // sorted by a column that had no data yet
}

// The rows are not sorted again here, even when the list is sorted by a library column.
void EntryListView::libraryEntryChanged() { model_->libraryChanged(); }
