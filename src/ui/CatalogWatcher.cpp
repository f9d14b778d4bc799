#include "ui/CatalogWatcher.h"

#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QTimer>

namespace {

// A writer's create, write and rename come in a burst; the file is looked at once it has settled.
constexpr int SettleTime = 150;

}  // namespace

CatalogWatcher::CatalogWatcher(const QString& file, int pollInterval, QObject* parent)
    : QObject(parent), file_(file), folder_(QFileInfo(file).absolutePath()) {
    watcher_ = new QFileSystemWatcher(this);
    settle_ = new QTimer(this);
    settle_->setSingleShot(true);
    settle_->setInterval(SettleTime);
    connect(settle_, &QTimer::timeout, this, [this] {
        watchAgain();
        emit fileMayHaveChanged(true);
    });
    poll_ = new QTimer(this);
    poll_->setInterval(pollInterval);
    connect(poll_, &QTimer::timeout, this, [this] {
        watchAgain();
        emit fileMayHaveChanged(false);
    });
    connect(watcher_, &QFileSystemWatcher::fileChanged, this, &CatalogWatcher::onNotification);
    connect(watcher_, &QFileSystemWatcher::directoryChanged, this, &CatalogWatcher::onNotification);
    watchAgain();
    poll_->start();
}

void CatalogWatcher::onNotification() {
    if (!settle_->isActive()) settle_->start();
}

void CatalogWatcher::watchAgain() {
    const QStringList files = watcher_->files();
    if (!files.contains(file_) && QFileInfo::exists(file_)) watcher_->addPath(file_);
    const QStringList folders = watcher_->directories();
    if (!folders.contains(folder_) && QFileInfo(folder_).isDir()) watcher_->addPath(folder_);
}
