#include "ui/EntryList.h"

#include <algorithm>
#include <numeric>

#include <QBuffer>
#include <QDateTime>
#include <QFileInfo>
#include <QImageReader>
#include <QPixmap>

#include "core/FileIO.h"
#include "core/FileLocations.h"
#include "core/TextCompare.h"
#include "shell/LocalText.h"

namespace {

// An icon file is a few kilobytes; a path that names anything much larger is no icon.
constexpr std::uint64_t kLargestIconFile = 16u << 20;

const char* const ColumnCaptions[EntryColumnCount] = {"Name", "Path", "Parameters", "User Manual", "Description"};

QPixmap renderResource(const QString& path, int size, qreal ratio) {
    QImageReader reader(path);
    const int pixels = qRound(size * ratio);
    reader.setScaledSize(QSize(pixels, pixels));
    QPixmap pixmap = QPixmap::fromImage(reader.read());
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

}  // namespace

// ---- model ------------------------------------------------------------------------------------

EntryListModel::EntryListModel(const EntryIconStore& icons, QObject* parent)
    : QAbstractTableModel(parent), icons_(icons) {}

int EntryListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int EntryListModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : EntryColumnCount; }

namespace {
std::array<std::string_view, EntryColumnCount> textsOf(const EntryListRow& row) {
    std::array<std::string_view, EntryColumnCount> texts;
    for (std::size_t c = 0; c < texts.size(); ++c) texts[c] = row.texts[c];
    return texts;
}

EntryListModel::StoredRow stored(const EntryListRow& row) {
    EntryListModel::StoredRow kept(textsOf(row), row.image, row.ghosted, row.ghostPending);
    kept.entry = row.entry;
    return kept;
}
}  // namespace

EntryListModel::StoredRow::StoredRow(const std::array<std::string_view, EntryColumnCount>& texts, int image,
                                     bool ghosted, bool ghostPending)
    : image(image), ghosted(ghosted), ghostPending(ghostPending) {
    std::size_t size = 0;
    for (std::string_view t : texts) size += t.size();
    texts_.reserve(size);
    for (std::size_t c = 0; c < texts.size(); ++c) {
        texts_.append(texts[c]);
        ends_[c] = texts_.size();
    }
}

EntryListRow EntryListModel::rowAt(int row) const {
    const StoredRow& item = rows_[static_cast<std::size_t>(row)];
    EntryListRow result;
    for (int c = 0; c < EntryColumnCount; ++c) result.texts[static_cast<std::size_t>(c)] = item.text(c);
    result.image = item.image;
    result.ghosted = item.ghosted;
    result.ghostPending = item.ghostPending;
    result.entry = item.entry;
    return result;
}

QVariant EntryListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= EntryColumnCount) return {};
    const StoredRow& row = rows_[static_cast<std::size_t>(index.row())];
    switch (role) {
    case Qt::DisplayRole: {
        return Local(row.text(index.column()));
    }
    case Qt::DecorationRole:
        if (index.column() == 0) return icons_.icon(row.image, isGhosted(index.row()));
        return {};
    case ImageIndexRole:
        return row.image;
    case GhostedRole:
        return isGhosted(index.row());
    default:
        return {};
    }
}

bool EntryListModel::isGhosted(int row) const {
    StoredRow& item = rows_[static_cast<std::size_t>(row)];
    if (item.ghostPending) {
        item.ghosted = !FileExists(std::string(item.text(1)));
        item.ghostPending = false;
    }
    return item.ghosted;
}

QVariant EntryListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < EntryColumnCount)
        return QString::fromLatin1(ColumnCaptions[section]);
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags EntryListModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
}

void EntryListModel::resetStoredRows(std::vector<StoredRow> rows) {
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
}

void EntryListModel::resetRows(const std::vector<EntryListRow>& rows) {
    std::vector<StoredRow> kept;
    kept.reserve(rows.size());
    for (const EntryListRow& row : rows) kept.push_back(stored(row));
    resetStoredRows(std::move(kept));
}

void EntryListModel::appendRow(const EntryListRow& row) {
    const int at = rowCount();
    beginInsertRows(QModelIndex(), at, at);
    rows_.push_back(stored(row));
    endInsertRows();
}

void EntryListModel::setRow(int row, const EntryListRow& value) {
    if (row < 0 || row >= rowCount()) return;
    rows_[static_cast<std::size_t>(row)] = stored(value);
    emit dataChanged(index(row, 0), index(row, EntryColumnCount - 1));
}

void EntryListModel::sortRows(int column, bool descending) {
    if (column < 0 || column >= EntryColumnCount || rows_.size() < 2) return;
    std::vector<std::string_view> keys(rows_.size());
    for (std::size_t i = 0; i < rows_.size(); ++i) keys[i] = rows_[i].text(column);
    std::vector<int> order(rows_.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&keys, descending](int a, int b) {
        const int compared = CompareListText(keys[static_cast<std::size_t>(a)], keys[static_cast<std::size_t>(b)]);
        return descending ? compared > 0 : compared < 0;
    });
    if (std::is_sorted(order.begin(), order.end())) return;  // every row stays where it is

    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    std::vector<StoredRow> sorted;
    sorted.reserve(rows_.size());
    std::vector<int> newRow(rows_.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        sorted.push_back(std::move(rows_[static_cast<std::size_t>(order[i])]));
        newRow[static_cast<std::size_t>(order[i])] = static_cast<int>(i);
    }
    rows_ = std::move(sorted);
    const QModelIndexList from = persistentIndexList();
    QModelIndexList to;
    to.reserve(from.size());
    for (const QModelIndex& index : from) to.append(this->index(newRow[static_cast<std::size_t>(index.row())], index.column()));
    changePersistentIndexList(from, to);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void EntryListModel::removeRowAt(int row) {
    if (row < 0 || row >= rowCount()) return;
    beginRemoveRows(QModelIndex(), row, row);
    rows_.erase(rows_.begin() + row);
    endRemoveRows();
}

// ---- icons ------------------------------------------------------------------------------------

std::vector<QImage> readIcoImages(const std::string& path) {
    // Read as bytes: a name that is not UTF-8 would not reach the file through Qt.
    const std::optional<FileStamp> stamp = StampOfFile(path);
    if (!stamp || stamp->size > kLargestIconFile) return {};
    std::string data;
    std::error_code error;
    bool opened = false;
    if (!ReadFileBytes(path, data, error, opened)) return {};
    QByteArray bytes = QByteArray::fromRawData(data.data(), static_cast<qsizetype>(data.size()));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "ico");
    reader.setDecideFormatFromContent(false);
    std::vector<QImage> images;
    // An .ico holds a few images; stop at the first that cannot be decoded (a truncated file).
    const int count = std::min(reader.imageCount(), 64);
    for (int i = 0; i < count; ++i) {
        if (!reader.jumpToImage(i)) break;
        QImage image = reader.read();
        if (image.isNull()) break;
        images.push_back(std::move(image));
    }
    return images;
}

QImage pickIconImage(const std::vector<QImage>& images, int size) {
    auto score = [size](const QImage& image) {
        const int side = std::max(image.width(), image.height());
        // exact first, then the smallest larger image, then the largest smaller one
        if (side == size) return 0;
        if (side > size) return side - size;
        return 100000 + (size - side);
    };
    const QImage* best = nullptr;
    for (const QImage& image : images)
        if (!best || score(image) < score(*best) || (score(image) == score(*best) && image.depth() > best->depth()))
            best = &image;
    if (!best) return {};
    QImage result = best->convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (result.width() != size || result.height() != size)
        result = result.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return result;
}

EntryIconStore::EntryIconStore() {
    // The 16 pixel look for small sizes, the 32 pixel look for large ones and high-DPI screens.
    const QString small = QStringLiteral(":/icons/noicon16.svg");
    const QString large = QStringLiteral(":/icons/noicon.svg");
    noIcon_.addPixmap(renderResource(small, 16, 1.0));
    noIcon_.addPixmap(renderResource(large, 32, 1.0));
    noIcon_.addPixmap(renderResource(large, 64, 1.0));
}

void EntryIconStore::addNoIcon() {
    if (icons_.empty()) icons_.push_back({noIcon_, {}});
}

int EntryIconStore::load(const std::string& path) {
    if (path.empty() || icons_.empty()) return 0;
    const std::optional<FileStamp> stamp = StampOfFile(path);
    if (!stamp) return 0;

    const auto cached = cache_.find(path);
    if (cached != cache_.end() && cached->second.stamp == *stamp) return cached->second.index;

    int index = 0;
    const std::vector<QImage> images = readIcoImages(path);
    const QImage large = pickIconImage(images, 32);
    const QImage small = pickIconImage(images, 16);
    if (!large.isNull() && !small.isNull()) {
        QIcon icon;
        icon.addPixmap(QPixmap::fromImage(small));
        icon.addPixmap(QPixmap::fromImage(large));
        // high-DPI screens get a sharper image when the file has one
        const bool hasLarger = std::any_of(images.begin(), images.end(),
                                           [](const QImage& i) { return std::max(i.width(), i.height()) >= 64; });
        if (hasLarger) icon.addPixmap(QPixmap::fromImage(pickIconImage(images, 64)));
        icons_.push_back({icon, {}});
        index = count() - 1;
    }
    cache_[path] = {*stamp, index};
    return index;
}

QIcon EntryIconStore::icon(int index, bool ghosted) const {
    if (icons_.empty()) return noIcon_;
    if (index < 0 || index >= count()) index = 0;
    const StoredIcon& image = icons_[static_cast<std::size_t>(index)];
    if (!ghosted) return image.normal;
    if (image.ghosted.isNull()) {
        for (int side : {16, 32, 64})
            image.ghosted.addPixmap(image.normal.pixmap(QSize(side, side), 1.0, QIcon::Disabled));
    }
    return image.ghosted;
}
