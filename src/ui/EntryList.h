// The pieces under the entry list's four view styles: one table model of list items, which sorts
// its own rows with the list's text comparison, and the two image lists of entry icons (32 and
// 16 pixels behind one index).
#pragma once

#include <unordered_map>

#include "core/FileIO.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QIcon>
#include <QImage>
#include <array>
#include <cstdint>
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

class EntryListModel final : public QAbstractTableModel {
    Q_OBJECT

public:
    static constexpr int ImageIndexRole = Qt::UserRole + 1;
    static constexpr int GhostedRole = Qt::UserRole + 2;

    EntryListModel(const EntryIconStore& icons, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // A row as the model keeps it: the five texts in one buffer, one allocation a row.
    class StoredRow {
    public:
        StoredRow() = default;
        StoredRow(const std::array<std::string_view, EntryColumnCount>& texts, int image, bool ghosted,
                  bool ghostPending);
        std::string_view text(int column) const {
            const std::size_t start = column > 0 ? ends_[static_cast<std::size_t>(column - 1)] : 0;
            return std::string_view(texts_).substr(start, ends_[static_cast<std::size_t>(column)] - start);
        }

        int image = 0;
        bool ghosted = false;
        bool ghostPending = false;
        std::size_t entry = SIZE_MAX;  // catalog position of the record as of the last fill

    private:
        std::string texts_;
        std::array<std::size_t, EntryColumnCount> ends_{};
    };

    EntryListRow rowAt(int row) const;
    std::string_view textAt(int row, int column) const {
        return rows_[static_cast<std::size_t>(row)].text(column);
    }
    int imageAt(int row) const { return rows_[static_cast<std::size_t>(row)].image; }
    std::size_t entryAt(int row) const { return rows_[static_cast<std::size_t>(row)].entry; }
    // The row's ghosted state, decided now when it was still pending.
    bool isGhosted(int row) const;
    void resetStoredRows(std::vector<StoredRow> rows);
    void resetRows(const std::vector<EntryListRow>& rows);
    void appendRow(const EntryListRow& row);
    void setRow(int row, const EntryListRow& value);
    void removeRowAt(int row);
    // Puts the rows in the order of one column's texts, stably: rows with equal texts keep their
    // order. Sorts only when told to; selections and other kept indexes follow their rows.
    void sortRows(int column, bool descending);

private:
    const EntryIconStore& icons_;
    mutable std::vector<StoredRow> rows_;  // mutable: pending ghosted states are settled on reading
};

// Index 0 is NOICON once AddNoIcon ran; later images are only appended, so an index keeps
// naming the same icon in both sizes. Icon files are decoded once per path (again only when the
// file's size or time changes), so refilling the list does not grow the lists.
class EntryIconStore {
public:
    EntryIconStore();
    void addNoIcon();
    int load(const std::string& path);
    int count() const { return static_cast<int>(icons_.size()); }
    // The icon of an index (NOICON for an unknown index); ghosted ones are the dimmed look.
    QIcon icon(int index, bool ghosted = false) const;
    QIcon noIcon() const { return noIcon_; }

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
    QIcon noIcon_;
};

// The images of an .ico file (whatever its name says), the path given as its bytes; empty when it
// is no readable icon file.
std::vector<QImage> readIcoImages(const std::string& path);
// The image for a square size: the one of that size, else the closest (larger first), scaled.
QImage pickIconImage(const std::vector<QImage>& images, int size);
