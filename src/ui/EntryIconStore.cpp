// The entry icons: .ico files read at 32 and 16 pixels (on the icon reader's thread, or at once
// when asked for outright), kept once for each path, and their ghosted look made when first shown.
#include <QBuffer>
#include <QImageReader>
#include <QPixmap>

#include <algorithm>

#include "core/FileIO.h"
#include "core/FileLocations.h"
#include "ui/EntryList.h"

namespace {

// An icon file is a few kilobytes; a path that names anything much larger is no icon.
constexpr std::uint64_t kLargestIconFile = 16u << 20;

}  // namespace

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

EntryIconStore::EntryIconStore() = default;

const QIcon& EntryIconStore::noIconLook() const {
    // The 16 pixel look for small sizes, the 32 pixel look for large ones and high-DPI screens:
    // noicon16.svg and noicon.svg rendered at those sizes. Read at the first need, not when the
    // list is made.
    if (noIcon_.isNull())
        for (const char* file : {":/icons/png/noicon16-16.png", ":/icons/png/noicon-32.png", ":/icons/png/noicon-64.png"})
            noIcon_.addPixmap(QPixmap(QString::fromLatin1(file), "PNG"));
    return noIcon_;
}

void EntryIconStore::addNoIcon() {
    if (icons_.empty()) icons_.push_back({noIconLook(), {}});
}

IconImages readIconImages(const std::string& path) {
    IconImages result;
    result.stamp = StampOfFile(path);
    if (!result.stamp) return result;
    const std::vector<QImage> images = readIcoImages(path);
    result.large = pickIconImage(images, 32);
    result.small = pickIconImage(images, 16);
    // high-DPI screens get a sharper image when the file has one
    const bool hasLarger = std::any_of(images.begin(), images.end(),
                                       [](const QImage& i) { return std::max(i.width(), i.height()) >= 64; });
    if (hasLarger) result.larger = pickIconImage(images, 64);
    return result;
}

std::optional<int> EntryIconStore::known(const std::string& path) const {
    if (path.empty() || icons_.empty()) return 0;
    const std::optional<FileStamp> stamp = StampOfFile(path);
    if (!stamp) return 0;
    const auto cached = cache_.find(path);
    if (cached != cache_.end() && cached->second.stamp == *stamp) return cached->second.index;
    return std::nullopt;
}

int EntryIconStore::adopt(const std::string& path, const IconImages& images) {
    if (path.empty() || icons_.empty() || !images.stamp) return 0;
    const auto cached = cache_.find(path);
    if (cached != cache_.end() && cached->second.stamp == *images.stamp) return cached->second.index;
    int index = 0;
    if (!images.large.isNull() && !images.small.isNull()) {
        QIcon icon;
        icon.addPixmap(QPixmap::fromImage(images.small));
        icon.addPixmap(QPixmap::fromImage(images.large));
        if (!images.larger.isNull()) icon.addPixmap(QPixmap::fromImage(images.larger));
        icons_.push_back({icon, {}});
        index = count() - 1;
    }
    cache_[path] = {*images.stamp, index};
    return index;
}

int EntryIconStore::load(const std::string& path) {
    if (const std::optional<int> index = known(path)) return *index;
    return adopt(path, readIconImages(path));
}

QIcon EntryIconStore::icon(int index, bool ghosted) const {
    if (icons_.empty()) return noIconLook();
    if (index < 0 || index >= count()) index = 0;
    const StoredIcon& image = icons_[static_cast<std::size_t>(index)];
    if (!ghosted) return image.normal;
    if (image.ghosted.isNull()) {
        for (int side : {16, 32, 64})
            image.ghosted.addPixmap(image.normal.pixmap(QSize(side, side), 1.0, QIcon::Disabled));
    }
    return image.ghosted;
}
