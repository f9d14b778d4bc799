// The pieces under the entry list's four view styles: one table model of list items, which sorts
// its own rows with the list's text comparison, and the two image lists of entry icons (32 and
// 16 pixels behind one index).
#pragma once

#include <unordered_map>
#include <unordered_set>

#include "core/Catalog.h"
#include "core/PathMap.h"
#include "core/FileIO.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QIcon>
#include <QImage>
#include <QThreadPool>
#include <array>
#include <climits>
#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

inline constexpr int EntryColumnCount = 5;

// One list item: the caption and four sub-items as bytes, the image index and the ghosted state.
// A row made with ghostPending set takes its ghosted state from whether a file exists at its
// path (texts[1]) when the state is first asked for, so a fill looks only at the rows shown.
struct EntryListRow {
    std::array<std::string, EntryColumnCount> texts;
    int image = 0;
    bool ghosted = false;
    std::size_t entry = SIZE_MAX;  // catalog position of the record as of the last fill
    bool ghostPending = false;
};

class EntryIconStore;
struct LibraryEntry;
struct TextSortKey;

// What an icon file gives the list: its images at 16, 32 and (when it has one that large) 64
// pixels, read on any thread; no images when there is no readable icon file at the path.
struct IconImages {
    std::optional<FileStamp> stamp;
    QImage small;
    QImage large;
    QImage larger;
};
IconImages readIconImages(const std::string& path);

class EntryListModel final : public QAbstractTableModel {
    Q_OBJECT

public:
    static constexpr int ImageIndexRole = Qt::UserRole + 1;
    static constexpr int GhostedRole = Qt::UserRole + 2;
    // True when the row's entry has its own DOSBox options folder (apps.d/<key>/).
    static constexpr int HasOptionsRole = Qt::UserRole + 3;
    // True while the row's entry runs (its DOSBox was started and has not ended).
    static constexpr int RunningRole = Qt::UserRole + 4;

    EntryListModel(EntryIconStore& icons, QObject* parent = nullptr);
    ~EntryListModel() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    EntryListRow rowAt(int row) const;
    std::string_view textAt(int row, int column) const;
    // The row's image index; a row of the records whose icon is still pending reads it now.
    int imageAt(int row) const;
    std::size_t entryAt(int row) const;
    // The row's ghosted state, decided now when it was still pending.
    bool isGhosted(int row) const;
    // One row for each of these records, in this order. The rows read their texts from a copy of
    // the records that shares their memory (a row costs a few bytes); whether a row is ghosted
    // and which icon it shows are settled when the row is first shown. An icon file not read
    // before is read then on a worker thread, NOICON showing until it is there.
    // They come sorted as sortRows puts them (no sort with a column of -1).
    void resetCatalogRows(const CatalogEntries& records, const std::vector<std::size_t>& positions,
                          int sortColumn = -1, bool descending = false);
    // The positions of a group's entries in the order resetCatalogRows puts their rows in by this
    // column: given to it with no sort column, they need no sort there.
    static std::vector<std::size_t> catalogRowsInOrder(const Catalog& catalog, std::int32_t groupIndex, int column,
                                                       bool descending);
    void resetRows(const std::vector<EntryListRow>& rows);
    void appendRow(const EntryListRow& row);
    void setRow(int row, const EntryListRow& value);
    void removeRowAt(int row);
    // Puts the rows in the order of one column's texts, stably: rows with equal texts keep their
    // order. Sorts only when told to; selections and other kept indexes follow their rows.
    void sortRows(int column, bool descending);
    // Waits until no icon file is being read any more (the results arrive as events).
    // This machine's places of folders the catalog names as another machine has them: the icons
    // and the ghosted look follow them.
    void setPathMap(const PathMap* map) { pathMap_ = map; }
    void waitForIconReads();
    // The keys of the entries that have their own options folder; the rows' marks follow.
    void setOptionKeys(std::set<std::string> keys);
    // The keys of the entries running now; their rows show in bold.
    void setRunningKeys(std::set<std::string> keys);
    bool isRunning(int row) const;
    // Where the library columns (LibraryColumns.h) read an entry's data, by its folder key. Each
    // row looks its entry up once, when first needed, until libraryChanged.
    using LibraryLookup = std::function<const LibraryEntry&(const std::string& key)>;
    void setLibraryLookup(LibraryLookup lookup);
    // The library's data changed: the rows look their entries up again and the columns repaint.
    void libraryChanged();
    const LibraryEntry& libraryEntryAt(int row) const;

private:
    enum RowFlag : std::uint8_t { Owned = 1, Ghosted = 2, GhostPending = 4, IconPending = 8 };
    // A row: a record of source_ (ref is its position) or, when Owned, texts given to the model
    // (ref indexes owned_).
    // One of the list's rows: 8 bytes, as a long list holds one for each of its entries.
    struct Row {
        std::uint32_t ref = 0;
        std::int32_t image : 24 = 0;  // an image index; no list holds 8 million icons
        std::uint32_t flags : 8 = 0;
    };
    static_assert(sizeof(Row) == 8);
    static constexpr int MostImages = (1 << 23) - 1;
    // Texts given to the model: the five side by side, with the catalog position they stand for.
    struct OwnedTexts {
        std::string texts;
        std::array<std::uint32_t, EntryColumnCount> ends{};
        std::size_t entry = SIZE_MAX;
        mutable const LibraryEntry* library = nullptr;  // looked up at the first need
        std::string_view text(int column) const;
    };
    struct TransparentHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };

    // Puts the rows in the order of the column's texts as sortRows does, telling no view; false
    // when every row is in its place already. `beforeMove` is called just before the rows move;
    // `newRow`, when given, gets where each row went.
    bool orderRows(int column, bool descending, const std::function<void()>& beforeMove, int* newRow);
    Row owned(const EntryListRow& row);
    void settleIcon(Row& row) const;
    void iconRead(const std::string& path, const IconImages& images);
    // Looks up, side by side, the library entry of every row that has not looked it up yet.
    void lookUpLibrary() const;
    // The rows' order by a library column, as orderRows wants it (rows with no value last both
    // ways); returns which of the two scratch arrays holds it.
    TextSortKey* orderRowsByLibrary(int column, bool descending, TextSortKey* keys, TextSortKey* other) const;

    EntryIconStore& icons_;
    CatalogEntries source_;
    mutable std::vector<Row> rows_;  // mutable: pending states are settled on reading
    std::vector<OwnedTexts> owned_;
    // The image of each icon path looked at since the last reset (the file looked at once a fill).
    mutable std::unordered_map<std::string, int, TransparentHash, std::equal_to<>> pathImages_;
    mutable std::unordered_set<std::string> reading_;  // icon files being read on the worker
    mutable int waitingLow_ = INT_MAX;  // the rows shown with NOICON while their icon was read
    mutable int waitingHigh_ = -1;
    std::string hostPath(std::string_view path) const {
        return pathMap_ != nullptr && !pathMap_->empty() ? pathMap_->Apply(path) : std::string(path);
    }
    const PathMap* pathMap_ = nullptr;
    mutable QThreadPool iconReader_;
    std::set<std::string> optionKeys_;
    std::set<std::string> runningKeys_;
    LibraryLookup library_;
    // The library entry of each record of source_ by its position; null until looked up.
    mutable std::vector<const LibraryEntry*> sourceLibrary_;
};

// Index 0 is NOICON once AddNoIcon ran; later images are only appended, so an index keeps
// naming the same icon in both sizes. Icon files are decoded once per path (again only when the
// file's size or time changes), so refilling the list does not grow the lists.
class EntryIconStore {
public:
    EntryIconStore();
    void addNoIcon();
    int load(const std::string& path);
    // The index of an icon path when that needs no decoding: the file decoded before and
    // unchanged since, or 0 for no file (or no NOICON yet); nothing when it must be read.
    std::optional<int> known(const std::string& path) const;
    // Takes the images read from an icon path (see readIconImages) and returns their index.
    int adopt(const std::string& path, const IconImages& images);
    int count() const { return static_cast<int>(icons_.size()); }
    // The icon of an index (NOICON for an unknown index); ghosted ones are the dimmed look.
    QIcon icon(int index, bool ghosted = false) const;
    QIcon noIcon() const { return noIconLook(); }

private:
    struct StoredIcon {
        QIcon normal;
        mutable QIcon ghosted;  // made on first use
    };
    struct CacheEntry {
        FileStamp stamp;
        int index = 0;
    };
    std::vector<StoredIcon> icons_;
    std::unordered_map<std::string, CacheEntry> cache_;  // by the path's bytes
    const QIcon& noIconLook() const;
    mutable QIcon noIcon_;  // read at the first need
};

// The images of an .ico file (whatever its name says), the path given as its bytes; empty when it
// is no readable icon file.
std::vector<QImage> readIcoImages(const std::string& path);
// The image for a square size: the one of that size, else the closest (larger first), scaled.
QImage pickIconImage(const std::vector<QImage>& images, int size);
