#include "ui/SingleInstance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QThread>

namespace {

const QByteArray ShowRequest = QByteArrayLiteral("show\n");
const QByteArray ShowAnswer = QByteArrayLiteral("shown\n");
constexpr int ConnectAttempts = 40;  // an owner between taking the lock and listening
constexpr int AttemptPauseMs = 250;
constexpr int AnswerWaitMs = 5000;

}  // namespace

SingleInstance::SingleInstance(const QString& catalogFile, QObject* parent)
    : SingleInstance(catalogFile, QDir::tempPath(), parent) {}

SingleInstance::SingleInstance(const QString& catalogFile, const QString& lockFolder, QObject* parent)
    : QObject(parent), catalogFile_(catalogFile), lockFolder_(lockFolder), name_(serverName(catalogFile)) {}

SingleInstance::~SingleInstance() {
    if (server_) server_->close();
}

QString SingleInstance::canonicalCatalogPath(const QString& catalogFile) {
    const QFileInfo info(catalogFile);
    const QString existing = info.canonicalFilePath();
    if (!existing.isEmpty()) return existing;
    const QString folder = QDir(info.absolutePath()).canonicalPath();
    return QDir::cleanPath((folder.isEmpty() ? info.absolutePath() : folder) + QLatin1Char('/') + info.fileName());
}

QString SingleInstance::serverName(const QString& catalogFile) {
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(QDir::homePath().toUtf8());
    hash.addData(QByteArrayLiteral("\n"));
    hash.addData(canonicalCatalogPath(catalogFile).toUtf8());
    return QStringLiteral("quorvane-") + QString::fromLatin1(hash.result().toHex().left(24));
}

bool SingleInstance::tryLock(const QString& lockPath, bool& lockable) {
    auto lock = std::make_unique<QLockFile>(lockPath);
    // A live owner keeps its lock however long it runs; only a dead owner's lock is stale.
    lock->setStaleLockTime(0);
    if (lock->tryLock(0)) {
        lock_ = std::move(lock);
        lockable = true;
        return true;
    }
    lockable = lock->error() == QLockFile::LockFailedError;
    return false;
}

bool SingleInstance::acquire() {
    bool lockable = false;
    bool locked = tryLock(canonicalCatalogPath(catalogFile_) + QStringLiteral(".lock"), lockable);
    if (!locked) {
        if (lockable) return false;  // held by a running process
        // No file can be made beside the catalog (a locked folder): the lock goes to the
        // temporary folder under the same name as the socket.
        locked = tryLock(QDir(lockFolder_).filePath(name_ + QStringLiteral(".lock")), lockable);
        if (!locked && lockable) return false;
    }
    // Without a lock anywhere only the socket tells of a running window: one that answers keeps
    // the catalog, and this start hands over to it as when the lock is held.
    if (!locked && ownerListening()) return false;

    server_ = new QLocalServer(this);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    connect(server_, &QLocalServer::newConnection, this, &SingleInstance::acceptConnection);
    // A socket file left by an owner that crashed is replaced; a live owner's never is (the
    // window behind it could no longer be brought to the front). Without a lock, an owner that
    // began listening since the check above keeps the catalog; with the lock, this start goes on
    // without listening.
    if (!server_->listen(name_)) {
        if (!ownerListening()) {
            QLocalServer::removeServer(name_);
            server_->listen(name_);
        } else if (!locked) {
            delete server_;
            server_ = nullptr;
            return false;
        }
    }
    return true;
}

bool SingleInstance::ownerListening() const {
    QLocalSocket socket;
    socket.connectToServer(name_);
    const bool answered = socket.waitForConnected(AnswerWaitMs);
    socket.abort();
    return answered;
}

void SingleInstance::acceptConnection() {
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            if (!socket->canReadLine()) return;
            if (socket->readLine() == ShowRequest) {
                emit showRequested();
                socket->write(ShowAnswer);
                socket->flush();
            }
            socket->disconnectFromServer();
        });
    }
}

bool SingleInstance::askOwnerToShow() {
    for (int attempt = 0; attempt < ConnectAttempts; ++attempt) {
        QLocalSocket socket;
        socket.connectToServer(name_);
        if (socket.waitForConnected(AnswerWaitMs)) {
            socket.write(ShowRequest);
            socket.waitForBytesWritten(AnswerWaitMs);
            while (!socket.canReadLine() && socket.waitForReadyRead(AnswerWaitMs)) {
            }
            return socket.readLine() == ShowAnswer;
        }
        QThread::msleep(AttemptPauseMs);
    }
    return false;
}
