/*
 * Lists an entry's cover and screenshots, shows them as thumbnails, and opens or replaces them. A
 * new folder, a call to reload() or a change seen by the watcher leads to startLoad(), which
 * raises the generation number, empties the list and hands the folder to a single worker thread.
 * The worker sends back first the listing, then one image at a time, as queued calls that touch
 * the widgets on the pane's own thread. Results whose generation is no longer current are dropped.
 * A row in the list and an index into paths_ mean the same picture, so both are cleared and filled
 * together.
 */
#include "ui/PicturesPane.h"

#include <QBuffer>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileSystemWatcher>
#include <QGuiApplication>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMimeData>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <system_error>

#include "core/EntryOptions.h"
#include "core/FileIO.h"
#include "core/PathStyle.h"
#include "core/Texts.h"
#include "core/TextUtil.h"
#include "shell/LocalText.h"
#include "ui/DialogService.h"
#include "ui/ProgramImport.h"
#include "ui/Translations.h"

namespace {

// The order matters twice: findPictures() takes the first name that exists, and setCover() uses
// index 0 for PNG and index 1 for JPEG.
constexpr const char* CoverNames[] = {"cover.png", "cover.jpg"};
constexpr int ReloadDelayMs = 300;  // a screenshot being written changes its folder several times
// Holds the path as raw bytes in a QByteArray, so that it can be compared exactly after a reload.
// The role after it, UserRole + 1, marks a row whose thumbnail has been dealt with.
constexpr int PathRole = Qt::UserRole;

// Changes A to Z only, whatever the locale is; the bytes of other characters pass through
// untouched.
std::string lowerAscii(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// Judges by the name alone, not the content. "SHOT.PNG" gives "png" and passes; ".png" has its dot
// at position 0 and counts as a name without an extension; "shot." gives an empty extension and
// fails.
bool isPictureName(const std::string& name) {
    const std::size_t dot = name.rfind('.');
    if (dot == std::string::npos || dot == 0) return false;
    const std::string extension = lowerAscii(name.substr(dot + 1));
    return extension == "png" || extension == "jpg" || extension == "jpeg" || extension == "bmp" ||
           extension == "gif";
}

// Where the native separator is a backslash a slash ends a folder name too; elsewhere a backslash
// may be part of a file name and is left alone. A path without a separator comes back whole.
std::string fileNameOf(const std::string& path) {
    const std::size_t separator = path.find_last_of(Separator(NativePathStyle()) == '\\' ? "\\/" : "/");
    return separator == std::string::npos ? path : path.substr(separator + 1);
}

// errorText is written only on failure; after a success it keeps whatever it held.
bool readBytes(const std::string& path, std::string& data, std::string& errorText) {
    std::error_code error;
    bool opened = false;
    if (ReadFileBytes(path, data, error, opened)) return true;
    errorText = error.message();
    return false;
}

// The full-size picture in a window of its own; Esc closes it.
class PictureViewer final : public QWidget {
public:
    // Qt::Window makes this a separate window although it has a parent; the parent still deletes
    // it if the owner goes first. Otherwise closing deletes it, so callers must not keep the
    // pointer.
    PictureViewer(const QImage& image, const QString& title, QWidget* owner) : QWidget(owner, Qt::Window) {
        setObjectName(QStringLiteral("pictureViewer"));
        setAttribute(Qt::WA_DeleteOnClose);
        setWindowTitle(title);
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        auto* area = new QScrollArea(this);
        area->setAlignment(Qt::AlignCenter);
        auto* picture = new QLabel(area);
        picture->setObjectName(QStringLiteral("picture"));
        picture->setPixmap(QPixmap::fromImage(image));
        area->setWidget(picture);
        layout->addWidget(area);
        // Full size where the screen has room for it, else as much as it has.
        QSize size = image.size() + QSize(2 * area->frameWidth(), 2 * area->frameWidth());
        // On a screen with 1920 x 1080 available the window gets at most 1728 x 972, and the
        // scroll area reaches the rest of a larger picture.
        if (const QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen())
            size = size.boundedTo(screen->availableGeometry().size() * 9 / 10);
        // The lower limit keeps a tiny picture, say 32 x 32, from opening in a window too small to
        // handle.
        resize(size.expandedTo(QSize(160, 120)));
    }

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Escape) {
            close();
            return;
        }
        QWidget::keyPressEvent(event);
    }
};

}  // namespace

// ---- reading ----------------------------------------------------------------------------------

std::vector<PictureFile> findPictures(const std::string& optionsFolder) {
    // The file names are appended directly, so the folder must end with a separator.
    std::vector<PictureFile> found;
    for (const char* name : CoverNames) {
        const std::string path = optionsFolder + name;
        if (StampOfFile(path)) {
            found.push_back({path, true});
            // At most one cover is listed: with both files present cover.png wins and cover.jpg is
            // passed over.
            break;
        }
    }

    struct Shot {
        std::string path;
        std::string name;
        std::int64_t modified = 0;
    };
    std::vector<Shot> shots;
    const std::string captures = CapturesFolderPath(optionsFolder);
    if (const std::optional<std::filesystem::path> folder = TextPath(captures)) {
        // With an error code the iterator does not throw: a missing captures folder gives no
        // screenshots, and a failure partway ends the loop with those found so far.
        std::error_code error;
        for (std::filesystem::directory_iterator it(*folder, error), end; !error && it != end; it.increment(error)) {
            // A name that cannot be turned into text is skipped, since the rest of the pane
            // handles paths as strings.
            const std::optional<std::string> name = PathText(it->path().filename());
            if (!name || !isPictureName(*name)) continue;
            Shot shot{captures + Separator(NativePathStyle()) + *name, *name};
            const std::optional<FileStamp> stamp = StampOfFile(shot.path);
            if (!stamp) continue;  // a folder, or gone since
            shot.modified = stamp->modified;
            shots.push_back(std::move(shot));
        }
    }
    // Names break ties, which makes the order definite within one folder. With shot_002 and
    // shot_003 both at time 500 and shot_009 at 400, the result is shot_003, shot_002, shot_009.
    std::sort(shots.begin(), shots.end(), [](const Shot& a, const Shot& b) {
        return a.modified != b.modified ? a.modified > b.modified : a.name > b.name;
    });
    for (Shot& shot : shots) found.push_back({std::move(shot.path), false});
    return found;
}

QImage readThumbnail(const std::string& path, QSize box) {
    // Read as bytes: a name that is not UTF-8 would not reach the file through Qt.
    std::string data;
    std::string errorText;
    if (!readBytes(path, data, errorText)) return {};
    // fromRawData() copies nothing: data must stay alive and unchanged while bytes, the buffer and
    // the reader use it. It is declared before them and so destroyed after them.
    QByteArray bytes = QByteArray::fromRawData(data.data(), static_cast<qsizetype>(data.size()));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // The size is asked for before decoding and is invalid when the format cannot tell it. A 640 x
    // 400 picture in a 160 x 120 box is read at 160 x 100; a 2000 x 5 strip would come to 160 x 0,
    // so each side is raised to at least 1.
    const QSize size = reader.size();
    // A reader that can decode at a smaller size (JPEG) does less work that way.
    if (size.isValid() && (size.width() > box.width() || size.height() > box.height()))
        reader.setScaledSize(size.scaled(box, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)));
    QImage image = reader.read();
    // Catches pictures whose size was not known beforehand. Smaller pictures are never enlarged.
    if (!image.isNull() && (image.width() > box.width() || image.height() > box.height()))
        image = image.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return image;
}

// ---- the pane -----------------------------------------------------------------------------------

PicturesPane::PicturesPane(QWidget* parent)
    : QWidget(parent), generation_(std::make_shared<std::atomic<std::uint64_t>>(0)) {
    setObjectName(QStringLiteral("picturesPane"));
    setAcceptDrops(true);
    // With one thread the requests run in turn, so a superseded one must finish or notice its
    // stale generation before the next begins.
    pool_.setMaxThreadCount(1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);

    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("picturesList"));
    list_->setViewMode(QListView::IconMode);
    // Top to bottom without wrapping gives a single column that scrolls.
    list_->setFlow(QListView::TopToBottom);
    list_->setWrapping(false);
    list_->setMovement(QListView::Static);
    list_->setResizeMode(QListView::Adjust);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setIconSize(QSize(ThumbnailWidth, ThumbnailHeight));
    // Leaves room under the thumbnail for about two lines of caption.
    list_->setGridSize(QSize(ThumbnailWidth + 12, ThumbnailHeight + 2 * fontMetrics().height() + 8));
    list_->setDragEnabled(false);
    // Lets eventFilter() see the list's Enter key before the list does.
    list_->installEventFilter(this);
    list_->hide();
    connect(list_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { openPicture(list_->row(item)); });
    layout->addWidget(list_, 1);

    //: "Set Cover..." is the button under this text.
    emptyLabel_ = new QLabel(tr("No pictures for this entry.\n\nDrop a picture here or choose Set Cover... to give it a "
                                "cover. Screenshots taken in DOSBox (Ctrl+F5) show here."),
                             this);
    emptyLabel_->setObjectName(QStringLiteral("picturesEmptyLabel"));
    emptyLabel_->setWordWrap(true);
    emptyLabel_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    emptyLabel_->setMargin(8);
    emptyLabel_->hide();
    layout->addWidget(emptyLabel_, 1);
    layout->addStretch(0);

    libraryLabel_ = new QLabel(this);
    libraryLabel_->setObjectName(QStringLiteral("libraryLabel"));
    libraryLabel_->setWordWrap(true);
    libraryLabel_->setTextFormat(Qt::PlainText);
    libraryLabel_->setMargin(4);
    libraryLabel_->hide();
    layout->addWidget(libraryLabel_);

    setCoverButton_ = new QPushButton(tr("Set Cover..."), this);
    setCoverButton_->setObjectName(QStringLiteral("setCoverButton"));
    setCoverButton_->setAutoDefault(false);
    setCoverButton_->setEnabled(false);
    setCoverButton_->setToolTip(tr("Choose a picture as the cover of the selected entry"));
    connect(setCoverButton_, &QPushButton::clicked, this, &PicturesPane::chooseCover);
    layout->addWidget(setCoverButton_);

    watcher_ = new QFileSystemWatcher(this);
    reloadTimer_ = new QTimer(this);
    reloadTimer_->setSingleShot(true);
    reloadTimer_->setInterval(ReloadDelayMs);
    connect(reloadTimer_, &QTimer::timeout, this, &PicturesPane::reload);
    // Starting a running timer begins its wait again, so a burst of changes gives one reload: with
    // changes at 0, 100 and 200 ms it comes at about 500 ms.
    connect(watcher_, &QFileSystemWatcher::directoryChanged, reloadTimer_, qOverload<>(&QTimer::start));
    connect(watcher_, &QFileSystemWatcher::fileChanged, reloadTimer_, qOverload<>(&QTimer::start));
}

PicturesPane::~PicturesPane() {
    // Raising the number first makes a running worker stop at its next check, so the wait below
    // lasts for one step of its work and not for the whole folder.
    ++*generation_;
    pool_.clear();
    // The worker posts its results to this object, so it has to be finished before the object
    // goes.
    pool_.waitForDone();
}

void PicturesPane::showEntry(const std::string& optionsFolder, const QString& entryName) {
    // Taken before the early return: a new name for the same folder still reaches the titles of
    // viewers opened later.
    entryName_ = entryName;
    if (optionsFolder == folder_) return;
    folder_ = optionsFolder;
    reload();
}

void PicturesPane::setLibraryText(const QString& text) {
    if (libraryLabel_->text() != text) libraryLabel_->setText(text);
    libraryLabel_->setVisible(!text.isEmpty());
}

void PicturesPane::reload() {
    // A reload that was already waiting is covered by this one and would only repeat the work.
    reloadTimer_->stop();
    startLoad();
}

void PicturesPane::startLoad() {
    // From here on, everything still on its way from earlier requests is stale, including calls
    // already queued for this thread.
    const std::uint64_t generation = ++*generation_;
    const QListWidgetItem* current = list_->currentItem();
    const QByteArray currentPath = current ? current->data(PathRole).toByteArray() : QByteArray();
    list_->clear();
    // Keeps the current picture's path until takeListing() can look for it among the new rows.
    list_->setProperty("keepPath", currentPath);
    paths_.clear();
    // With no folder the pane counts as complete at once: listed, with 0 thumbnails read of 0
    // paths.
    listed_ = folder_.empty();  // nothing to list without an entry
    thumbnailsRead_ = 0;
    emptyLabel_->hide();
    setCoverButton_->setEnabled(!folder_.empty());
    // Watching starts before the worker reads, so a file that changes during the read still brings
    // another reload.
    watchFolders();
    if (folder_.empty()) {
        list_->hide();
        return;
    }
    // The worker gets its own copies of the folder and the shared counter, and uses the pane only
    // as the target of queued calls. It must not touch widgets or make a QPixmap, which is why
    // images travel as QImage.
    pool_.start([this, current = generation_, generation, folder = folder_] {
        // When the user runs quickly through many entries, the requests left behind end here
        // without touching the disk.
        if (current->load() != generation) return;
        std::vector<PictureFile> pictures = findPictures(folder);
        // Posted before any thumbnail, and queued calls arrive in order, so the rows exist by the
        // time takeThumbnail() needs them.
        QMetaObject::invokeMethod(
            this, [this, generation, pictures] { takeListing(generation, pictures); }, Qt::QueuedConnection);
        for (int i = 0; i < static_cast<int>(pictures.size()); ++i) {
            // Checked before each picture, so a change of selection wastes the reading of one
            // picture at most.
            if (current->load() != generation) return;
            const QImage image = readThumbnail(pictures[std::size_t(i)].path, QSize(ThumbnailWidth, ThumbnailHeight));
            QMetaObject::invokeMethod(
                this, [this, generation, i, image] { takeThumbnail(generation, i, image); }, Qt::QueuedConnection);
        }
    });
}

void PicturesPane::takeListing(std::uint64_t generation, const std::vector<PictureFile>& pictures) {
    // The number is raised on this same thread, so once the check passes it holds for the rest of
    // the method.
    if (generation != generation_->load()) return;  // for an earlier selection
    const QByteArray keep = list_->property("keepPath").toByteArray();
    int keepRow = -1;
    for (const PictureFile& picture : pictures) {
        //: The caption of the entry's cover picture among its screenshots.
        const QString name = picture.cover ? tr("Cover") : Local(fileNameOf(picture.path));
        auto* item = new QListWidgetItem(name, list_);
        item->setToolTip(Local(picture.path));
        item->setTextAlignment(Qt::AlignHCenter | Qt::AlignTop);
        item->setSizeHint(list_->gridSize());  // the same before and after its thumbnail comes
        const QByteArray path(picture.path.data(), static_cast<qsizetype>(picture.path.size()));
        item->setData(PathRole, path);
        // Compared as bytes, not as the shown caption, which could be the same for different
        // files.
        if (path == keep) keepRow = list_->count() - 1;
        paths_.push_back(picture.path);
    }
    // If the picture is gone, no row is chosen in its place.
    if (keepRow >= 0) list_->setCurrentRow(keepRow);
    listed_ = true;
    list_->setVisible(!pictures.empty());
    emptyLabel_->setVisible(pictures.empty());
    // Sent last, so that a receiver finds the rows, the paths and the visible widgets already in
    // their new state.
    emit picturesListed();
}

void PicturesPane::takeThumbnail(std::uint64_t generation, int index, const QImage& image) {
    if (generation != generation_->load() || index >= list_->count()) return;
    // An unreadable picture keeps its row without an icon, yet is marked and counted below;
    // otherwise isComplete() would never become true.
    if (!image.isNull()) list_->item(index)->setIcon(QIcon(QPixmap::fromImage(image)));
    list_->item(index)->setData(Qt::UserRole + 1, true);
    ++thumbnailsRead_;
    emit thumbnailShown(index);
}

QSize PicturesPane::sizeHint() const { return {preferredWidth_, QWidget::sizeHint().height()}; }

bool PicturesPane::hasThumbnail(int index) const {
    // A row not yet dealt with has no value under this role, which reads as false.
    return index >= 0 && index < list_->count() && list_->item(index)->data(Qt::UserRole + 1).toBool();
}

std::vector<std::string> PicturesPane::picturePaths() const { return paths_; }

// The folders whose changes change what the pane shows: the captures folder and the entry's
// folder; while they are missing, the nearest folder above them that exists, where they will be
// made (apps.d, or the catalog's folder).
void PicturesPane::watchFolders() {
    // Qt prints a warning when asked to remove an empty list of paths.
    if (!watcher_->directories().isEmpty()) watcher_->removePaths(watcher_->directories());
    if (folder_.empty()) return;
    const char separator = Separator(NativePathStyle());
    // Trailing separators are dropped first: "/g/apps.d/doom/" gives "/g/apps.d". A name without a
    // separator has no parent here and gives an empty string.
    auto parentOf = [separator](std::string folder) {
        while (!folder.empty() && folder.back() == separator) folder.pop_back();
        const std::size_t at = folder.find_last_of(separator);
        return at == std::string::npos ? std::string() : folder.substr(0, at);
    };
    std::string entryFolder = folder_;
    while (!entryFolder.empty() && entryFolder.back() == separator) entryFolder.pop_back();
    const std::string root = parentOf(entryFolder);
    const std::string catalogFolder = parentOf(root);
    // Goes from the nearest folder outwards. If the captures folder exists, the entry's folder is
    // watched as well, for the cover. If neither exists but the folder above does, only that one
    // is watched; when the entry's folder appears in it, the reload comes back here and moves the
    // watch closer.
    for (const std::string& folder : {CapturesFolderPath(folder_), entryFolder, root, catalogFolder}) {
        if (folder.empty()) continue;
        const QByteArray bytes(folder.data(), static_cast<qsizetype>(folder.size()));
        const QString name = QFile::decodeName(bytes);
        // A name Qt cannot give back byte for byte is not watched: it would watch another folder.
        if (QFile::encodeName(name) != bytes || !QFile::exists(name)) continue;
        watcher_->addPath(name);
        if (folder != CapturesFolderPath(folder_)) break;  // the nearest one above is enough
    }
}

// ---- opening ------------------------------------------------------------------------------------

void PicturesPane::openPicture(int index) {
    // The index may come from outside the class, so it is checked against the paths.
    if (index < 0 || index >= static_cast<int>(paths_.size())) return;
    const std::string& path = paths_[std::size_t(index)];
    std::string data;
    std::string errorText;
    if (!readBytes(path, data, errorText)) {
        showError(this, Local(FormatText(Texts::Tr(Texts::CannotOpenFile), {path, errorText})));
        return;
    }
    QImage image;
    // The format is found from the bytes, so a picture with the wrong extension still opens.
    image.loadFromData(QByteArray::fromRawData(data.data(), static_cast<qsizetype>(data.size())));
    if (image.isNull()) {
        showError(this, tr("\"%1\" is not a picture Quorvane can show.").arg(Local(path)));
        return;
    }
    const QString file = Local(fileNameOf(path));
    // Each call makes a new window, so several pictures can be open side by side; each deletes
    // itself when closed.
    auto* viewer = new PictureViewer(image, entryName_.isEmpty() ? file : entryName_ + QStringLiteral(" - ") + file,
                                     window());
    viewer->show();
    viewer->activateWindow();
}

bool PicturesPane::eventFilter(QObject* watched, QEvent* event) {
    // Enter on a thumbnail opens it; without this the window's Enter would run the entry.
    if (watched == list_ && (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress)) {
        auto* key = static_cast<QKeyEvent*>(event);
        // The Enter of the number pad carries KeypadModifier, which is masked out here; with Ctrl,
        // Shift or Alt the key is left to others.
        const bool enter = (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
                           (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
        if (enter && list_->currentRow() >= 0) {
            // Accepting the ShortcutOverride makes Qt deliver the key as a normal KeyPress instead
            // of firing a shortcut. The picture opens only on that KeyPress, so one stroke opens
            // it once.
            event->accept();
            if (event->type() == QEvent::KeyPress) openPicture(list_->currentRow());
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// ---- the cover ----------------------------------------------------------------------------------

void PicturesPane::chooseCover() {
    if (folder_.empty()) return;
    // A screenshot makes a good cover: the chooser starts among them when there are any.
    const std::string captures = CapturesFolderPath(folder_);
    const std::optional<std::filesystem::path> capturesPath = TextPath(captures);
    std::error_code error;
    // The error code keeps a missing folder from throwing; the chooser then gets no starting
    // folder.
    const bool hasCaptures = capturesPath && std::filesystem::is_directory(*capturesPath, error);
    const std::optional<QString> chosen = dialogs().openFile(
        this, hasCaptures ? Local(captures) : QString(),
        //: A file dialog's filters: only the words are translated, the patterns in brackets and ";;" stay.
        tr("Pictures (*.png *.jpg *.jpeg *.bmp *.gif *.PNG *.JPG *.JPEG *.BMP *.GIF);;All Files (*)"),
        QString());
    if (chosen) setCover(PathFromQt(*chosen));
}

bool PicturesPane::setCover(const std::string& imagePath) {
    if (folder_.empty()) return false;
    std::string data;
    std::string errorText;
    // The whole file is in memory before anything is written, so the chosen picture may itself be
    // one of the two cover files.
    if (!readBytes(imagePath, data, errorText)) {
        showError(this, Local(FormatText(Texts::Tr(Texts::CannotOpenFile), {imagePath, errorText})));
        return false;
    }
    QByteArray bytes = QByteArray::fromRawData(data.data(), static_cast<qsizetype>(data.size()));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // Asked before read() moves the buffer on. The buffer has no file name, so the answer comes
    // from the content: a PNG named .jpg becomes cover.png.
    const QByteArray format = reader.format();
    // Decoding the picture before any file is touched means that an unreadable one leaves the
    // present cover as it was.
    QImage image = reader.read();
    if (image.isNull()) {
        showError(this, tr("\"%1\" is not a picture Quorvane can show.").arg(Local(imagePath)));
        return false;
    }
    std::string content;
    const bool jpeg = format == "jpeg" || format == "jpg";
    if (format == "png" || jpeg) {
        // The original bytes are kept, so a JPEG loses nothing to a second compression. This
        // empties data, on which bytes and the reader rest, so neither may be used after it.
        content = std::move(data);
    } else {
        QByteArray png;
        QBuffer out(&png);
        out.open(QIODevice::WriteOnly);
        // Only the one image read above is saved, so an animated GIF becomes a still picture.
        image.save(&out, "PNG");
        content.assign(png.constData(), std::size_t(png.size()));
    }
    // A JPEG goes to cover.jpg with cover.png as the other; PNG and converted pictures go the
    // opposite way.
    const std::string target = folder_ + (jpeg ? CoverNames[1] : CoverNames[0]);
    const std::string other = folder_ + (jpeg ? CoverNames[0] : CoverNames[1]);

    // One error code runs through all the steps, and each step is taken only if those before it
    // succeeded. The old cover is removed last, so a failed write does not cost the entry the
    // cover it had.
    std::error_code error;
    if (const std::optional<std::filesystem::path> folder = TextPath(folder_))
        std::filesystem::create_directories(*folder, error);
    if (!error) ReplaceFileContent(target, content, error);
    // The PNG cover counts before the JPEG one: the other one goes, so that the new one shows.
    if (!error && StampOfFile(other))
        if (const std::optional<std::filesystem::path> old = TextPath(other)) std::filesystem::remove(*old, error);
    if (error) {
        showError(this, Local(FormatText(Texts::Tr(Texts::CannotCreateFile), {target, error.message()})));
        // Some steps may have been done before the failure, such as the new file written but the
        // other not removed, so the list is read afresh here too.
        reload();
        return false;
    }
    reload();
    return true;
}

std::string PicturesPane::droppedImage(const QMimeData* mime) const {
    // An empty result means the drop is not for this pane. The three drag handlers all ask here,
    // so they agree on what is taken; two pictures at once are refused, and the content is judged
    // only in setCover().
    if (folder_.empty()) return {};
    const std::vector<std::string> paths = ProgramImport::droppedPaths(mime);
    if (paths.size() != 1 || !isPictureName(fileNameOf(paths.front()))) return {};
    return paths.front();
}

// Only one picture file is taken here; anything else goes on to the window (programs to add).
void PicturesPane::dragEnterEvent(QDragEnterEvent* event) {
    if (!droppedImage(event->mimeData()).empty())
        event->acceptProposedAction();
    else
        event->ignore();
}

void PicturesPane::dragMoveEvent(QDragMoveEvent* event) {
    if (!droppedImage(event->mimeData()).empty())
        event->acceptProposedAction();
    else
        event->ignore();
}

void PicturesPane::dropEvent(QDropEvent* event) {
    const std::string path = droppedImage(event->mimeData());
    if (path.empty()) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    // The message boxes of a failure must not open inside the drag's own event.
    QTimer::singleShot(0, this, [this, path, folder = folder_] {
        // The selection may change between the drop and this call; the picture must not become the
        // cover of a different entry.
        if (folder == folder_) setCover(path);
    });
}
