// The Pictures pane beside the entry list: the selected entry's cover and its screenshots as
// thumbnails. The files are read on a worker thread, so that a change of selection never waits
// for the disk; results that come back for an earlier selection are dropped. A click on a
// thumbnail, or Enter on the focused one, opens the picture full size; an image file dropped on
// the pane, or chosen with Set Cover..., becomes the entry's cover.
#pragma once

#include <QImage>
#include <QString>
#include <QThreadPool>
#include <QWidget>

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class QFileSystemWatcher;
class QLabel;
class QListWidget;
class QMimeData;
class QPushButton;
class QTimer;

// One picture of an entry, as the pane lists it.
struct PictureFile {
    std::string path;  // bytes
    bool cover = false;
};

// The pictures kept in an entry's options folder (a path with a final separator), in the order
// the pane shows them: the cover (cover.png, else cover.jpg), then the pictures of captures/
// (.png, .jpg, .jpeg, .bmp, .gif in any letter case), newest first; of two as new, the one whose
// name sorts last first (DOSBox numbers its screenshots).
std::vector<PictureFile> findPictures(const std::string& optionsFolder);

// The picture read from the file at the path (bytes), made to fit the box; null when it cannot
// be read. Safe on any thread.
QImage readThumbnail(const std::string& path, QSize box);

class PicturesPane final : public QWidget {
    Q_OBJECT

public:
    static constexpr int ThumbnailWidth = 160;
    static constexpr int ThumbnailHeight = 120;

    explicit PicturesPane(QWidget* parent = nullptr);
    // Waits for the file being read, if any; what was not begun is dropped.
    ~PicturesPane() override;

    // Shows the pictures of the entry whose options folder this is (with a final separator); the
    // entry's name goes into the viewer's title. An empty folder: no entry, nothing shown. The
    // same folder again changes nothing.
    void showEntry(const std::string& optionsFolder, const QString& entryName);
    const std::string& entryFolder() const { return folder_; }
    // The entry's game details and play history in a line or two under the pictures; empty hides it.
    void setLibraryText(const QString& text);
    // Lists and reads the current entry's pictures again.
    void reload();

    // The pictures listed for the current entry, in the order shown.
    std::vector<std::string> picturePaths() const;
    // True when the thumbnail at the index has been read and is shown.
    bool hasThumbnail(int index) const;
    // True when the current entry's pictures are listed and every thumbnail has been read.
    bool isComplete() const { return listed_ && thumbnailsRead_ == paths_.size(); }
    QListWidget* pictureList() const { return list_; }
    // The width the pane asks for when it is laid out afresh.
    void setPreferredWidth(int width) { preferredWidth_ = width; updateGeometry(); }
    QSize sizeHint() const override;
    QLabel* emptyLabel() const { return emptyLabel_; }

    // Makes the image file the current entry's cover: a PNG or JPEG file is copied as it is to
    // cover.png or cover.jpg (the other one removed), any other picture Qt reads is saved as
    // cover.png; the options folder is made when missing. Failures are shown in a message box.
    // True when the cover was set.
    bool setCover(const std::string& imagePath);
    // Opens the picture at the index full size, in a window of its own.
    void openPicture(int index);

signals:
    // The current entry's pictures are listed (the list, or the empty text, is shown).
    void picturesListed();
    // The thumbnail at the index, of the current entry, is in place.
    void thumbnailShown(int index);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void chooseCover();
    void startLoad();
    void takeListing(std::uint64_t generation, const std::vector<PictureFile>& pictures);
    void takeThumbnail(std::uint64_t generation, int index, const QImage& image);
    void watchFolders();
    std::string droppedImage(const QMimeData* mime) const;

    QLabel* emptyLabel_ = nullptr;
    QListWidget* list_ = nullptr;
    QLabel* libraryLabel_ = nullptr;
    QPushButton* setCoverButton_ = nullptr;
    QFileSystemWatcher* watcher_ = nullptr;
    QTimer* reloadTimer_ = nullptr;  // gathers the changes of a file being written
    std::string folder_;
    QString entryName_;
    int preferredWidth_ = 200;
    std::vector<std::string> paths_;
    bool listed_ = true;
    std::size_t thumbnailsRead_ = 0;
    // The current request; a worker's result for any other is stale. Shared with the workers.
    std::shared_ptr<std::atomic<std::uint64_t>> generation_;
    QThreadPool pool_;  // one thread: requests are served in order
};
