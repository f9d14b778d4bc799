#include "ui/SingleInstance.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <QThread>

#include "shell/LocalChannel.h"

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#else
#include <QLockFile>
#endif

namespace {

// On the wire "show\n", answered by "shown\n", as with older versions of the program.
const QByteArray ShowRequest = QByteArrayLiteral("show");
const QByteArray ShowAnswer = QByteArrayLiteral("shown");
constexpr int ConnectAttempts = 40;  // an owner between taking the lock and listening
constexpr int AttemptPauseMs = 250;
constexpr int AnswerWaitMs = 5000;
constexpr int LockAttempts = 10;  // a lock file removed between opening and locking it

}  // namespace

#ifdef Q_OS_UNIX
// The lock is an flock on the lock file, whose descriptor stays open for the process's life. The
// system drops it when its holder ends, however it ends, so the lock of an owner that was killed
// is free at once and no stale check is needed. QLockFile, which older versions of the program
// take, flocks the file too, so each sees the other's lock. The file names its owner as the first
// three lines of QLockFile's do (process id, program file name, host name), which is what the
// stale check of those versions reads; it is information beside the lock, not synced to disk.
class SingleInstance::LockFile {
public:
    explicit LockFile(const QString& path) : path_(QFile::encodeName(path)) {}
    ~LockFile() {
        if (fd_ < 0) return;
        // Removed while still held, so that no later start locks a file that is about to go.
        ::unlink(path_.constData());
        ::close(fd_);
    }
    LockFile(const LockFile&) = delete;
    LockFile& operator=(const LockFile&) = delete;

    // lockable: true when the lock was taken or another process holds it, false when no lock file
    // can be opened here at all.
    bool tryLock(bool& lockable) {
        lockable = true;
        // An owner that ends between this start's open and its flock has removed the file opened;
        // the lock is then taken anew on the file under the name. Should that go on (starts and
        // ends without pause), others are taking it: it counts as held.
        for (int attempt = 0; attempt < LockAttempts; ++attempt) {
            const int fd = ::open(path_.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
            if (fd < 0) {
                // Another user's lock file, which this user may not open: its owner holds the
                // catalog. Only where no lock file can be made at all does the lock go elsewhere.
                struct stat existing {};
                lockable = (errno == EACCES || errno == EPERM) && ::stat(path_.constData(), &existing) == 0;
                return false;
            }
            int result = 0;
            do result = ::flock(fd, LOCK_EX | LOCK_NB);
            while (result == -1 && errno == EINTR);
            if (result == -1) {
                lockable = errno == EWOULDBLOCK;  // else the file system takes no locks
                ::close(fd);
                return false;
            }
            if (underTheName(fd)) {
                fd_ = fd;
                writeOwner();
                return true;
            }
            ::close(fd);
        }
        return false;
    }

private:
    bool underTheName(int fd) const {
        struct stat opened {};
        struct stat named {};
        return ::fstat(fd, &opened) == 0 && ::stat(path_.constData(), &named) == 0 && opened.st_dev == named.st_dev &&
               opened.st_ino == named.st_ino;
    }

    // A lock file that cannot be written (a full disk) still holds the lock.
    void writeOwner() const {
        const QByteArray owner = QByteArray::number(QCoreApplication::applicationPid()) + '\n' +
                                 QFileInfo(QCoreApplication::applicationFilePath()).fileName().toUtf8() + '\n' +
                                 QSysInfo::machineHostName().toUtf8() + '\n';
        // Written over what an owner that was killed left, then cut to its length: emptying the
        // file first has the file system give back its block and take a new one (a quarter of a
        // millisecond at start-up).
        for (qsizetype written = 0; written < owner.size();) {
            const ssize_t count =
                ::pwrite(fd_, owner.constData() + written, size_t(owner.size() - written), off_t(written));
            if (count < 0 && errno == EINTR) continue;
            if (count <= 0) return;
            written += count;
        }
        struct stat status {};
        if (::fstat(fd_, &status) == 0 && status.st_size != off_t(owner.size())) (void)::ftruncate(fd_, off_t(owner.size()));
    }

    QByteArray path_;
    int fd_ = -1;
};
#else
class SingleInstance::LockFile {
public:
    explicit LockFile(const QString& path) : lock_(path) {
        // A live owner keeps its lock however long it runs; only a dead owner's lock is stale.
        lock_.setStaleLockTime(0);
    }

    // lockable: true when the lock was taken or another process holds it, false when no lock file
    // can be made here at all.
    bool tryLock(bool& lockable) {
        const bool locked = lock_.tryLock(0);
        lockable = locked || lock_.error() == QLockFile::LockFailedError;
        return locked;
    }

private:
    QLockFile lock_;
};
#endif

SingleInstance::SingleInstance(const QString& catalogFile, QObject* parent)
    : SingleInstance(catalogFile, QDir::tempPath(), parent) {}

SingleInstance::SingleInstance(const QString& catalogFile, const QString& lockFolder, QObject* parent)
    : QObject(parent), catalogFile_(catalogFile), lockFolder_(lockFolder), name_(serverName(catalogFile)) {}

SingleInstance::~SingleInstance() {
    if (server_) server_->Close();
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
    auto lock = std::make_unique<LockFile>(lockPath);
    if (!lock->tryLock(lockable)) return false;
    lock_ = std::move(lock);
    return true;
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
    // With the lock the catalog is this process's; it listens on startListening(), once its
    // window is up.
    if (locked) return true;
    // Without a lock anywhere only the socket tells of a running window: one that answers keeps
    // the catalog, and this start hands over to it as when the lock is held. So this start
    // listens at once, and an owner that began listening since the check keeps the catalog.
    return !ownerListening() && listen();
}

void SingleInstance::startListening() {
    if (!server_) listen();
}

bool SingleInstance::listen() {
    server_ = new LocalChannelServer(
        [this](const QByteArray& request) {
            if (request != ShowRequest) return QByteArray();
            emit showRequested();
            return ShowAnswer;
        },
        this);
    if (server_->Listen(name_) == LocalChannelServer::ListenResult::Listening) return true;
    // A socket file left by an owner that crashed is replaced; a live owner's never is (the
    // window behind it could no longer be brought to the front).
    if (ownerListening()) return false;
    LocalChannel::RemoveServer(name_);
    server_->Listen(name_);
    return true;
}

bool SingleInstance::ownerListening() const { return LocalChannel::ServerAccepts(name_, AnswerWaitMs); }

bool SingleInstance::askOwnerToShow() {
    for (int attempt = 0; attempt < ConnectAttempts; ++attempt) {
        const LocalChannel::Answer answer = LocalChannel::Ask(name_, ShowRequest, AnswerWaitMs);
        if (answer.outcome != LocalChannel::Answer::Outcome::NoServer)
            return answer.outcome == LocalChannel::Answer::Outcome::Answered && answer.line == ShowAnswer;
        QThread::msleep(AttemptPauseMs);
    }
    return false;
}
