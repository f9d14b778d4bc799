#include "shell/LocalChannel.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <limits>
#include <utility>

#ifdef _WIN32
#include <QLocalServer>
#include <QLocalSocket>
#else
#include <QSocketNotifier>

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstring>
#endif

namespace {

// A request or an answer is a short line: its '\n' comes within this many bytes.
constexpr qsizetype MaxLineLength = 256;

int RemainingMs(const QDeadlineTimer& deadline) {
    return int(std::clamp<qint64>(deadline.remainingTime(), 0, std::numeric_limits<int>::max()));
}

// The line at the start of the bytes, without its '\n'; false while there is none (tooLong: nor
// will there be one within MaxLineLength bytes).
bool FirstLine(const QByteArray& bytes, QByteArray& line, bool& tooLong) {
    const qsizetype end = bytes.left(MaxLineLength).indexOf('\n');
    tooLong = end < 0 && bytes.size() >= MaxLineLength;
    if (end < 0) return false;
    line = bytes.left(end);
    return true;
}

}  // namespace

#ifndef _WIN32

namespace {

constexpr int Backlog = 16;
// Connections that have not sent their line yet; a new one beyond them drops the oldest.
constexpr std::size_t MaxOpenConnections = 16;
constexpr int BusyServerPauseMs = 10;  // between connection attempts while the server's queue is full
constexpr int AcceptPauseMs = 250;     // while no descriptor is left for a new connection

// A descriptor closed with its holder.
class Descriptor {
public:
    explicit Descriptor(int fd = -1) : fd_(fd) {}
    ~Descriptor() { reset(); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    explicit operator bool() const { return fd_ >= 0; }
    int release() { return std::exchange(fd_, -1); }
    void reset(int fd = -1) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = fd;
    }

private:
    int fd_;
};

QByteArray SocketFile(const QString& name) { return QFile::encodeName(LocalChannel::SocketPath(name)); }

// The address of a socket file; false when the path does not fit in one.
bool MakeAddress(const QByteArray& path, sockaddr_un& address, socklen_t& length) {
    address = {};
    address.sun_family = AF_UNIX;
    if (path.isEmpty() || path.contains('\0') || path.size() >= qsizetype(sizeof address.sun_path)) return false;
    std::memcpy(address.sun_path, path.constData(), std::size_t(path.size()));
    length = socklen_t(offsetof(sockaddr_un, sun_path) + std::size_t(path.size()) + 1);
    return true;
}

int NewSocket() { return ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0); }

// Waits until the descriptor is ready for the events (or has failed: the next call tells) or the
// deadline passes; false then. A signal does not end the wait.
bool WaitFor(int fd, short events, const QDeadlineTimer& deadline) {
    for (;;) {
        pollfd entry{fd, events, 0};
        const int result = ::poll(&entry, 1, RemainingMs(deadline));
        if (result > 0) return true;
        if (result == 0 || errno != EINTR) return false;
    }
}

// A socket connected to the name's server; none when nothing accepts the connection in time.
int ConnectTo(const QString& name, int timeoutMs) {
    sockaddr_un address;
    socklen_t length = 0;
    if (!MakeAddress(SocketFile(name), address, length)) return -1;
    Descriptor socket(NewSocket());
    if (!socket) return -1;
    const QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        if (::connect(socket.get(), reinterpret_cast<const sockaddr*>(&address), length) == 0 || errno == EISCONN)
            return socket.release();
        switch (errno) {
        case EAGAIN:  // the server's queue of connections is full: it is busy, not gone
            if (deadline.hasExpired()) return -1;
            ::poll(nullptr, 0, std::min(BusyServerPauseMs, RemainingMs(deadline)));
            continue;
        case EINPROGRESS:
        case EALREADY:
        case EINTR: {  // the connection goes on by itself
            if (!WaitFor(socket.get(), POLLOUT, deadline)) return -1;
            int error = 0;
            socklen_t size = sizeof error;
            if (::getsockopt(socket.get(), SOL_SOCKET, SO_ERROR, &error, &size) != 0 || error != 0) return -1;
            return socket.release();
        }
        default:  // no socket file, none listening behind it, not a socket
            return -1;
        }
    }
}

bool SendAll(int fd, const QByteArray& bytes, const QDeadlineTimer& deadline) {
    for (qsizetype sent = 0; sent < bytes.size();) {
        const ssize_t count = ::send(fd, bytes.constData() + sent, std::size_t(bytes.size() - sent), MSG_NOSIGNAL);
        if (count > 0) {
            sent += count;
            continue;
        }
        if (count < 0 && errno == EINTR) continue;
        if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK) && WaitFor(fd, POLLOUT, deadline)) continue;
        return false;
    }
    return true;
}

// Reads the peer's first line; false when it closes, fails or falls silent before a whole one.
bool ReceiveLine(int fd, QByteArray& line, const QDeadlineTimer& deadline) {
    QByteArray received;
    char buffer[MaxLineLength];
    for (;;) {
        const ssize_t count = ::recv(fd, buffer, std::size_t(MaxLineLength - received.size()), 0);
        if (count > 0) {
            received.append(buffer, count);
            bool tooLong = false;
            if (FirstLine(received, line, tooLong)) return true;
            if (tooLong) return false;
            continue;
        }
        if (count < 0 && errno == EINTR) continue;
        if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK) && WaitFor(fd, POLLIN, deadline)) continue;
        return false;
    }
}

}  // namespace

QString LocalChannel::SocketPath(const QString& name) {
    if (name.startsWith(QLatin1Char('/'))) return name;
    return QDir::tempPath() + QLatin1Char('/') + name;
}

LocalChannel::Answer LocalChannel::Ask(const QString& name, QByteArrayView line, int timeoutMs) {
    Q_ASSERT(!line.contains('\n'));
    Answer answer;
    const Descriptor socket(ConnectTo(name, timeoutMs));
    if (!socket) return answer;
    answer.outcome = Answer::Outcome::NoAnswer;
    const QDeadlineTimer deadline(timeoutMs);
    if (!SendAll(socket.get(), line.toByteArray() + '\n', deadline)) return answer;
    if (ReceiveLine(socket.get(), answer.line, deadline)) answer.outcome = Answer::Outcome::Answered;
    else answer.line.clear();
    return answer;
}

bool LocalChannel::ServerAccepts(const QString& name, int timeoutMs) {
    const Descriptor socket(ConnectTo(name, timeoutMs));
    return bool(socket);
}

bool LocalChannel::RemoveServer(const QString& name) {
    const QByteArray path = SocketFile(name);
    return ::unlink(path.constData()) == 0 || errno == ENOENT;
}

struct LocalChannelServer::Connection {
    Descriptor socket;
    QSocketNotifier* notifier = nullptr;
    QByteArray received;

    ~Connection() {
        // Its notifier may be the one whose signal is being handled: it goes once that is over.
        notifier->setEnabled(false);
        notifier->deleteLater();
    }
};

LocalChannelServer::LocalChannelServer(Answerer answerer, QObject* parent)
    : QObject(parent), answerer_(std::move(answerer)) {}

LocalChannelServer::~LocalChannelServer() { Close(); }

bool LocalChannelServer::IsListening() const { return listening_ >= 0; }

LocalChannelServer::ListenResult LocalChannelServer::Listen(const QString& name) {
    Close();
    const QByteArray path = SocketFile(name);
    sockaddr_un address;
    socklen_t length = 0;
    if (!MakeAddress(path, address, length)) return ListenResult::Failed;
    struct stat existing {};
    if (::lstat(path.constData(), &existing) == 0) return ListenResult::NameInUse;

    // The socket is bound in a fresh folder beside the name that only this user may enter, given
    // its mode there and set listening, and only then linked under the name: no other user can
    // connect at any moment, nobody finds a socket under the name that refuses connections, and
    // a file put under the name meanwhile is never replaced.
    QByteArray folder = path.left(path.lastIndexOf('/') + 1) + "qv-XXXXXX";
    if (::mkdtemp(folder.data()) == nullptr) return ListenResult::Failed;
    const QByteArray bound = folder + "/s";
    const auto removeFolder = [&folder, &bound] {
        ::unlink(bound.constData());
        ::rmdir(folder.constData());
    };
    sockaddr_un boundAddress;
    socklen_t boundLength = 0;
    Descriptor socket(NewSocket());
    struct stat file {};
    if (!socket || !MakeAddress(bound, boundAddress, boundLength) ||
        ::bind(socket.get(), reinterpret_cast<const sockaddr*>(&boundAddress), boundLength) != 0 ||
        ::chmod(bound.constData(), S_IRWXU) != 0 || ::listen(socket.get(), Backlog) != 0 ||
        ::lstat(bound.constData(), &file) != 0) {
        removeFolder();
        return ListenResult::Failed;
    }
    if (::link(bound.constData(), path.constData()) != 0) {
        // Where the file system makes no hard links the socket is moved instead, which would
        // replace a file that came under the name since this last look.
        const bool inUse = errno == EEXIST || ::lstat(path.constData(), &existing) == 0;
        if (inUse || ::rename(bound.constData(), path.constData()) != 0) {
            removeFolder();
            return inUse ? ListenResult::NameInUse : ListenResult::Failed;
        }
    }
    removeFolder();

    listening_ = socket.release();
    socketFile_ = path;
    fileDevice_ = file.st_dev;
    fileInode_ = file.st_ino;
    notifier_ = new QSocketNotifier(listening_, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &LocalChannelServer::acceptConnections);
    return ListenResult::Listening;
}

void LocalChannelServer::Close() {
    connections_.clear();
    if (listening_ < 0) return;
    notifier_->setEnabled(false);
    notifier_->deleteLater();
    notifier_ = nullptr;
    struct stat file {};
    if (::lstat(socketFile_.constData(), &file) == 0 && file.st_dev == fileDevice_ && file.st_ino == fileInode_)
        ::unlink(socketFile_.constData());
    ::close(listening_);
    listening_ = -1;
    socketFile_.clear();
}

void LocalChannelServer::acceptConnections() {
    while (listening_ >= 0) {
        Descriptor socket(::accept4(listening_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC));
        if (!socket) {
            if (errno == EINTR || errno == ECONNABORTED) continue;
            if (errno == EAGAIN || errno == EWOULDBLOCK) return;
            // No descriptor or memory left: the connection waits in the queue, and the notifier,
            // which would fire at once again, rests meanwhile.
            notifier_->setEnabled(false);
            QTimer::singleShot(AcceptPauseMs, notifier_, [notifier = notifier_] { notifier->setEnabled(true); });
            return;
        }
        if (connections_.size() >= MaxOpenConnections) connections_.erase(connections_.begin());
        auto connection = std::make_unique<Connection>();
        connection->notifier = new QSocketNotifier(socket.get(), QSocketNotifier::Read, this);
        connection->socket.reset(socket.release());
        Connection* const added = connection.get();
        connect(added->notifier, &QSocketNotifier::activated, this, [this, added] { readRequest(added); });
        connections_.push_back(std::move(connection));
    }
}

void LocalChannelServer::readRequest(Connection* connection) {
    char buffer[MaxLineLength];
    QByteArray request;
    for (;;) {
        const qsizetype room = MaxLineLength - connection->received.size();
        const ssize_t count = room > 0 ? ::recv(connection->socket.get(), buffer, std::size_t(room), 0) : 0;
        if (count < 0 && errno == EINTR) continue;
        if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return;  // the rest of the line later
        if (count <= 0) {  // closed before a whole line, failed, or more than a short line
            drop(connection);
            return;
        }
        connection->received.append(buffer, count);
        bool tooLong = false;
        if (FirstLine(connection->received, request, tooLong)) break;
    }

    // The answerer may run an event loop of its own, in which this connection must not be read
    // again, and in which the server may be closed or destroyed.
    connection->notifier->setEnabled(false);
    const QPointer<LocalChannelServer> alive(this);
    const QByteArray answer = answerer_ ? answerer_(request) : QByteArray();
    if (!alive) return;
    const auto held = std::find_if(connections_.begin(), connections_.end(),
                                   [connection](const auto& open) { return open.get() == connection; });
    if (held == connections_.end()) return;
    if (!answer.isEmpty()) {
        // A short line, which the empty buffer of a new connection always takes whole: no wait.
        const QByteArray line = answer + '\n';
        while (::send(connection->socket.get(), line.constData(), std::size_t(line.size()), MSG_NOSIGNAL) < 0 &&
               errno == EINTR) {
        }
    }
    drop(connection);
}

void LocalChannelServer::drop(Connection* connection) {
    std::erase_if(connections_, [connection](const auto& open) { return open.get() == connection; });
}

#else  // Windows: named pipes, through Qt Network.

QString LocalChannel::SocketPath(const QString& name) {
    if (name.startsWith(QLatin1String("\\\\.\\pipe\\"))) return name;
    return QStringLiteral("\\\\.\\pipe\\") + name;
}

LocalChannel::Answer LocalChannel::Ask(const QString& name, QByteArrayView line, int timeoutMs) {
    Answer answer;
    QLocalSocket socket;
    socket.connectToServer(name);
    if (!socket.waitForConnected(timeoutMs)) return answer;
    answer.outcome = Answer::Outcome::NoAnswer;
    const QDeadlineTimer deadline(timeoutMs);
    socket.write(line.toByteArray() + '\n');
    socket.waitForBytesWritten(timeoutMs);
    while (!socket.canReadLine() && socket.bytesAvailable() < MaxLineLength &&
           socket.waitForReadyRead(RemainingMs(deadline))) {
    }
    bool tooLong = false;
    if (FirstLine(socket.peek(MaxLineLength), answer.line, tooLong)) answer.outcome = Answer::Outcome::Answered;
    return answer;
}

bool LocalChannel::ServerAccepts(const QString& name, int timeoutMs) {
    QLocalSocket socket;
    socket.connectToServer(name);
    const bool accepted = socket.waitForConnected(timeoutMs);
    socket.abort();
    return accepted;
}

bool LocalChannel::RemoveServer(const QString& name) { return QLocalServer::removeServer(name); }

LocalChannelServer::LocalChannelServer(Answerer answerer, QObject* parent)
    : QObject(parent), answerer_(std::move(answerer)) {}

LocalChannelServer::~LocalChannelServer() { Close(); }

bool LocalChannelServer::IsListening() const { return server_ != nullptr; }

LocalChannelServer::ListenResult LocalChannelServer::Listen(const QString& name) {
    Close();
    auto* server = new QLocalServer(this);
    server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server->listen(name)) {
        const bool inUse = server->serverError() == QAbstractSocket::AddressInUseError;
        delete server;
        return inUse ? ListenResult::NameInUse : ListenResult::Failed;
    }
    server_ = server;
    connect(server_, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = server_->nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
                QByteArray request;
                bool tooLong = false;
                if (!FirstLine(socket->peek(MaxLineLength), request, tooLong)) {
                    if (tooLong) socket->abort();
                    return;
                }
                const QPointer<QLocalSocket> alive(socket);
                const QByteArray answer = answerer_ ? answerer_(request) : QByteArray();
                if (!alive) return;
                if (!answer.isEmpty()) {
                    socket->write(answer + '\n');
                    socket->flush();
                }
                socket->disconnectFromServer();
            });
        }
    });
    return ListenResult::Listening;
}

void LocalChannelServer::Close() {
    if (!server_) return;
    server_->close();
    server_->deleteLater();
    server_ = nullptr;
}

#endif
