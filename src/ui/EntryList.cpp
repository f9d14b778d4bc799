#include "ui/EntryList.h"

#include <QFont>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <numeric>
#include <type_traits>
#include <utility>


#include "core/EntryOptions.h"
#include "core/FileIO.h"
#include "core/FileLocations.h"
#include "core/SideBySide.h"
#include "core/TextCompare.h"
#include "core/TextOrder.h"
#include "shell/LocalText.h"
#include "ui/LibraryColumns.h"

namespace {

// The details view's column titles, in the user's language where shown (headerData).
const char* const ColumnCaptions[EntryColumnCount] = {
    //: A column title of the details view: the entry's name.
    QT_TRANSLATE_NOOP("EntryListModel", "Name"),
    //: A column title of the details view: the path of the entry's program.
    QT_TRANSLATE_NOOP("EntryListModel", "Path"),
    //: A column title of the details view: the command line parameters of the entry's program.
    QT_TRANSLATE_NOOP("EntryListModel", "Parameters"),
    QT_TRANSLATE_NOOP("EntryListModel", "User Manual"),
    QT_TRANSLATE_NOOP("EntryListModel", "Description")};

}  // namespace

// ---- model ------------------------------------------------------------------------------------

namespace {
// The record field each column shows: name, path, parameters, user manual, description.
constexpr std::size_t FieldOfColumn[EntryColumnCount] = {0, 1, 2, 4, 5};
// No column shows this field. It is read through source_ alone, so it matters just for rows that
// are records; owned rows bring a finished image index.
constexpr std::size_t IconField = 3;
}  // namespace

EntryListModel::EntryListModel(EntryIconStore& icons, QObject* parent)
    : QAbstractTableModel(parent), icons_(icons) {
    iconReader_.setMaxThreadCount(1);
}

EntryListModel::~EntryListModel() {
    // The reads post their results to this model: none may still be running once it is gone.
    iconReader_.clear();
    // clear() drops the reads that have not started, but one already running still holds a pointer
    // to this model. Results posted and not yet delivered vanish with the object.
    iconReader_.waitForDone();
}

int EntryListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int EntryListModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : ListColumnCount; }

// ends[c] is the offset just past column c, so a text runs from the previous column's end to its
// own. With texts "Doom" and "C:\D" the ends begin 4, 8, and column 1 is the 4 bytes from offset
// 4.
std::string_view EntryListModel::OwnedTexts::text(int column) const {
    const std::size_t start = column > 0 ? ends[static_cast<std::size_t>(column - 1)] : 0;
    return std::string_view(texts).substr(start, ends[static_cast<std::size_t>(column)] - start);
}

// Neither index is checked, so callers pass a valid row and column. The view points into the
// model's own storage: copy it before changing the rows if it is needed afterwards.
std::string_view EntryListModel::textAt(int row, int column) const {
    const Row& item = rows_[static_cast<std::size_t>(row)];
    if (item.flags & Owned) return owned_[item.ref].text(column);
    return source_.Text(item.ref, FieldOfColumn[column]);
}

std::size_t EntryListModel::entryAt(int row) const {
    const Row& item = rows_[static_cast<std::size_t>(row)];
    return item.flags & Owned ? owned_[item.ref].entry : item.ref;
}

EntryListModel::Row EntryListModel::owned(const EntryListRow& row) {
    OwnedTexts kept;
    std::size_t size = 0;
    for (const std::string& t : row.texts) size += t.size();
    kept.texts.reserve(size);
    for (std::size_t c = 0; c < row.texts.size(); ++c) {
        kept.texts.append(row.texts[c]);
        kept.ends[c] = static_cast<std::uint32_t>(kept.texts.size());
    }
    kept.entry = row.entry;
    owned_.push_back(std::move(kept));
    Row result;
    result.ref = static_cast<std::uint32_t>(owned_.size() - 1);
    result.image = row.image <= MostImages ? row.image : 0;
    result.flags = Owned | OptionsPending | (row.ghosted ? Ghosted : 0) | (row.ghostPending ? GhostPending : 0);
    return result;
}

// Asking for the image settles a pending icon, which may read its file at once, whereas a pending
// ghosted state is copied as pending. The flags are read after imageAt() and the row reference
// stays valid, since settling edits the row in place.
EntryListRow EntryListModel::rowAt(int row) const {
    const Row& item = rows_[static_cast<std::size_t>(row)];
    EntryListRow result;
    for (int c = 0; c < EntryColumnCount; ++c) result.texts[static_cast<std::size_t>(c)] = textAt(row, c);
    result.image = imageAt(row);
    result.ghosted = (item.flags & Ghosted) != 0;
    result.ghostPending = (item.flags & GhostPending) != 0;
    result.entry = entryAt(row);
    return result;
}

QVariant EntryListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= ListColumnCount) return {};
    switch (role) {
    case Qt::DisplayRole:
        if (isLibraryColumn(index.column())) return libraryColumnText(libraryEntryAt(index.row()), index.column());
        return Local(textAt(index.row(), index.column()));
    case Qt::DecorationRole: {
        if (index.column() != 0) return {};
        Row& row = rows_[static_cast<std::size_t>(index.row())];
        if (row.flags & IconPending) {
            settleIcon(row);
            if (row.flags & IconPending) {
                // shown with NOICON until its file is read
                waitingLow_ = std::min(waitingLow_, index.row());
                waitingHigh_ = std::max(waitingHigh_, index.row());
            }
        }
        return icons_.icon(row.image, isGhosted(index.row()));
    }
    case ImageIndexRole:
        return imageAt(index.row());
    case GhostedRole:
        return isGhosted(index.row());
    case HasOptionsRole:
        return hasOptions(index.row());
    case RunningRole:
        return isRunning(index.row());
    case Qt::FontRole: {
        if (!isRunning(index.row())) return {};
        QFont font;
        font.setBold(true);  // a running entry stands out in every view style
        return font;
    }
    default:
        return {};
    }
}

bool EntryListModel::isRunning(int row) const {
    return !runningKeys_.empty() && runningKeys_.count(EntryFolderKey(textAt(row, 0), textAt(row, 1))) != 0;
}

void EntryListModel::setRunningKeys(std::set<std::string> keys) {
    if (keys == runningKeys_) return;
    runningKeys_ = std::move(keys);
    if (rowCount() > 0) emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1), {Qt::FontRole, RunningRole});
}

void EntryListModel::setOptionsLookup(OptionsLookup lookup) {
    optionsLookup_ = std::move(lookup);
    recheckOptions();
}

void EntryListModel::recheckOptions() {
    for (Row& row : rows_) row.flags |= OptionsPending;
    if (rowCount() > 0) emit dataChanged(index(0, 0), index(rowCount() - 1, 0), {HasOptionsRole});
}

bool EntryListModel::hasOptions(int row) const {
    Row& item = rows_[static_cast<std::size_t>(row)];
    if (item.flags & OptionsPending) {
        const bool has = optionsLookup_ && optionsLookup_(textAt(row, 0), textAt(row, 1));
        item.flags = static_cast<std::uint8_t>((item.flags & ~(OptionsPending | HasOptions)) | (has ? HasOptions : 0));
    }
    return (item.flags & HasOptions) != 0;
}

// Settles the icon of a row of the records when that needs no decoding; otherwise has its file
// read on the worker (once) and leaves the row pending with NOICON.
void EntryListModel::settleIcon(Row& row) const {
    const std::string hostIcon = hostPath(source_.Text(row.ref, IconField));
    const std::string_view path = hostIcon;
    int image = 0;
    if (!path.empty()) {
        const auto seen = pathImages_.find(path);
        if (seen != pathImages_.end()) {
            image = seen->second;
        } else {
            std::string file(path);
            const std::optional<int> known = icons_.known(file);
            if (!known) {
                if (reading_.insert(file).second) {
                    auto* self = const_cast<EntryListModel*>(this);
                    iconReader_.start([self, file] {
                        IconImages images = readIconImages(file);
                        QMetaObject::invokeMethod(
                            self, [self, file, images = std::move(images)] { self->iconRead(file, images); },
                            Qt::QueuedConnection);
                    });
                }
                return;
            }
            image = *known;
            pathImages_.emplace(std::move(file), image);
        }
    }
    row.image = image <= MostImages ? image : 0;
    row.flags &= ~static_cast<std::uint32_t>(IconPending);
}

// Results are kept by path and not by row, so one that arrives after a reset, sort or removal
// still fits whichever rows name that file now.
void EntryListModel::iconRead(const std::string& path, const IconImages& images) {
    reading_.erase(path);
    // Stored before the signal below, because the repaint it causes looks the path up here through
    // settleIcon(). An unreadable file is stored as 0, which settles its rows on NOICON instead of
    // reading it again.
    pathImages_[path] = icons_.adopt(path, images);
    if (waitingHigh_ >= 0 && waitingLow_ < rowCount()) {
        // Rows may have gone since they were noted: a waiting range of 3 to 40 in a list of 20
        // rows is reported as 3 to 19.
        const int high = std::min(waitingHigh_, rowCount() - 1);
        emit dataChanged(index(waitingLow_, 0), index(high, 0), {Qt::DecorationRole});
    }
    // The range does not say which row waits for which file, so it can be emptied only when no
    // read is left.
    if (reading_.empty()) {
        waitingLow_ = INT_MAX;
        waitingHigh_ = -1;
    }
}

// On return the files are read, but iconRead() has not yet run for them; that takes a turn of the
// event loop.
void EntryListModel::waitForIconReads() { iconReader_.waitForDone(); }

int EntryListModel::imageAt(int row) const {
    Row& item = rows_[static_cast<std::size_t>(row)];
    if (item.flags & IconPending) {
        settleIcon(item);
        if (item.flags & IconPending) {
            // asked for outright: read here and now
            const std::string path = hostPath(source_.Text(item.ref, IconField));
            const int image = icons_.load(path);
            item.image = image <= MostImages ? image : 0;
            pathImages_[path] = item.image;
            item.flags &= ~static_cast<std::uint32_t>(IconPending);
        }
    }
    return item.image;
}

bool EntryListModel::isGhosted(int row) const {
    Row& item = rows_[static_cast<std::size_t>(row)];
    if (item.flags & GhostPending) {
        const bool missing = !FileExists(hostPath(textAt(row, 1)));
        item.flags = (item.flags & ~static_cast<std::uint32_t>(GhostPending | Ghosted)) | (missing ? std::uint32_t(Ghosted) : 0u);
    }
    return (item.flags & Ghosted) != 0;
}

QVariant EntryListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < ListColumnCount)
        return section < EntryColumnCount ? tr(ColumnCaptions[section]) : libraryColumnCaption(section);
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags EntryListModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
}

void EntryListModel::resetCatalogRows(const CatalogEntries& records, const std::vector<std::size_t>& positions,
                                      int sortColumn, bool descending) {
    beginResetModel();
    source_ = records;
    sourceLibrary_.clear();
    owned_.clear();
    pathImages_.clear();
    waitingLow_ = INT_MAX;
    waitingHigh_ = -1;
    std::vector<Row> rows(positions.size());
    for (std::size_t i = 0; i < positions.size(); ++i) {
        rows[i].ref = static_cast<std::uint32_t>(positions[i]);
        rows[i].flags = GhostPending | IconPending | OptionsPending;
    }
    rows_ = std::move(rows);
    // Sorted before the views hear of the new rows: they lay them out once, in their order.
    orderRows(sortColumn, descending, {}, nullptr);
    endResetModel();
}

void EntryListModel::resetRows(const std::vector<EntryListRow>& rows) {
    beginResetModel();
    source_ = CatalogEntries();
    sourceLibrary_.clear();
    owned_.clear();
    pathImages_.clear();
    std::vector<Row> kept;
    kept.reserve(rows.size());
    for (const EntryListRow& row : rows) kept.push_back(owned(row));
    rows_ = std::move(kept);
    endResetModel();
}

// Adds at the end whatever the sort order is; putting the row in its place takes a call of
// sortRows().
void EntryListModel::appendRow(const EntryListRow& row) {
    const int at = rowCount();
    beginInsertRows(QModelIndex(), at, at);
    rows_.push_back(owned(row));
    endInsertRows();
}

void EntryListModel::setRow(int row, const EntryListRow& value) {
    if (row < 0 || row >= rowCount()) return;
    Row& item = rows_[static_cast<std::size_t>(row)];
    if (item.flags & Owned) {
        // the texts a row was given before are not needed again: they make room for these
        const std::uint32_t ref = item.ref;
        Row changed = owned(value);
        owned_[ref] = std::move(owned_.back());
        owned_.pop_back();
        changed.ref = ref;
        item = changed;
    } else {
        item = owned(value);
    }
    emit dataChanged(index(row, 0), index(row, ListColumnCount - 1));
}

namespace {

// Scratch arrays of a sort, left as they are made: the pieces that fill them side by side touch
// their memory first, so that even that is shared out.
template <class T>
std::unique_ptr<T[]> scratch(std::size_t count) {
    static_assert(std::is_trivially_default_constructible_v<T>);
    return std::make_unique_for_overwrite<T[]>(count);
}

}  // namespace

std::vector<std::size_t> EntryListModel::catalogRowsInOrder(const Catalog& catalog, std::int32_t groupIndex,
                                                            int column, bool descending) {
    // A row of a catalog's record reads its column's text from the record's field (textAt).
    return EntryPositionsOfGroupByText(catalog, groupIndex, FieldOfColumn[column], descending);
}

bool EntryListModel::orderRows(int column, bool descending, const std::function<void()>& beforeMove, int* newRow) {
    if (column < 0 || column >= ListColumnCount || rows_.size() < 2) return false;
    // Long lists are keyed and reordered in pieces side by side; the rows' texts are only read
    // meanwhile. The scratch memory is two arrays of keys: a first touch of fresh memory is dear,
    // and the rows take their new order in the array the keys no longer need.
    const std::size_t n = rows_.size();
    const std::size_t pieces = ThreadsFor(n, 8192);
    const std::unique_ptr<TextSortKey[]> keys = scratch<TextSortKey>(n);
    const std::unique_ptr<TextSortKey[]> other = scratch<TextSortKey>(n);
    TextSortKey* const sortedKeys =
        isLibraryColumn(column) ? orderRowsByLibrary(column, descending, keys.get(), other.get())
                                : OrderRowsByText(n, [this, column](int row) { return textAt(row, column); }, descending,
                                                  keys.get(), other.get());
    bool inOrder = true;
    for (std::size_t i = 0; i < n && inOrder; ++i) inOrder = sortedKeys[i].row == static_cast<int>(i);
    if (inOrder) return false;  // every row stays where it is

    if (beforeMove) beforeMove();
    // The rows in their new order, then back into their place: both side by side.
    static_assert(std::is_trivially_copyable_v<Row> && sizeof(Row) <= sizeof(TextSortKey));
    unsigned char* const sorted = reinterpret_cast<unsigned char*>(sortedKeys == keys.get() ? other.get() : keys.get());
    RunSideBySide(pieces, [&](std::size_t piece) {
        const auto [from, to] = PieceOf(n, pieces, piece);
        for (std::size_t i = from; i < to; ++i) {
            const auto row = static_cast<std::size_t>(sortedKeys[i].row);
            std::memcpy(sorted + i * sizeof(Row), &rows_[row], sizeof(Row));
            if (newRow) newRow[row] = static_cast<int>(i);
        }
    });
    RunSideBySide(pieces, [&](std::size_t piece) {
        const auto [from, to] = PieceOf(n, pieces, piece);
        std::memcpy(rows_.data() + from, sorted + from * sizeof(Row), (to - from) * sizeof(Row));
    });
    waitingLow_ = 0;  // rows waiting for an icon may be anywhere now
    waitingHigh_ = reading_.empty() ? -1 : rowCount() - 1;
    return true;
}

void EntryListModel::sortRows(int column, bool descending) {
    // Where each row goes; its memory is touched only when rows move.
    const std::unique_ptr<int[]> newRow = scratch<int>(rows_.size());
    const auto aboutToMove = [this] { emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint); };
    if (!orderRows(column, descending, aboutToMove, newRow.get())) return;
    const QModelIndexList from = persistentIndexList();
    QModelIndexList to;
    to.reserve(from.size());
    for (const QModelIndex& index : from) to.append(this->index(newRow[static_cast<std::size_t>(index.row())], index.column()));
    changePersistentIndexList(from, to);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

// The texts of a removed owned row stay in owned_ until the next reset, because taking them out
// would shift the refs of the rows behind them.
void EntryListModel::removeRowAt(int row) {
    if (row < 0 || row >= rowCount()) return;
    beginRemoveRows(QModelIndex(), row, row);
    rows_.erase(rows_.begin() + row);
    endRemoveRows();
}
