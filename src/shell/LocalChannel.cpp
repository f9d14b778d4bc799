#include "shell/LocalChannel.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
#include <algorithm>
#include <limits>
#include <utility>

#ifndef _WIN32
#include <sys/stat.h>

#include <csignal>
#endif

namespace {

// A request or an answer is a short line: its '\n' comes within this many bytes.
constexpr qsizetype MaxLineLength = 256;
// Connections that have not sent their line yet; a new one beyond them drops the oldest.
constexpr qsizetype MaxWaitingConnections = 16;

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

// Qt Network writes to a socket whose peer left with SIGPIPE ignored in the whole process, which
// it sets once, at its first write; so that a disposition put back since cannot let such a peer
// end the program, it is set again before each write (a handler of the program's own is kept).
void IgnoreBrokenPipes() {
#ifndef _WIN32
    struct sigaction current {};
    if (::sigaction(SIGPIPE, nullptr, &current) != 0 || current.sa_handler != SIG_DFL) return;
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    ::sigemptyset(&ignore.sa_mask);
    ::sigaction(SIGPIPE, &ignore, nullptr);
#endif
}

}  // namespace

QString LocalChannel::SocketPath(const QString& name) {
#ifdef _WIN32
    if (name.startsWith(QLatin1String("\\\\.\\pipe\\"))) return name;
    return QStringLiteral("\\\\.\\pipe\\") + name;
#else
    if (name.startsWith(QLatin1Char('/'))) return name;
    return QDir::cleanPath(QDir::tempPath()) + QLatin1Char('/') + name;
#endif
}

LocalChannel::Answer LocalChannel::Ask(const QString& name, QByteArrayView line, int timeoutMs) {
    Q_ASSERT(!line.contains('\n'));
    Answer answer;
    QLocalSocket socket;
    socket.connectToServer(name);
    if (!socket.waitForConnected(timeoutMs)) return answer;
    answer.outcome = Answer::Outcome::NoAnswer;
    const QDeadlineTimer deadline(timeoutMs);
    IgnoreBrokenPipes();
    socket.write(line.toByteArray() + '\n');
    while (socket.bytesToWrite() > 0 && socket.waitForBytesWritten(RemainingMs(deadline))) {
    }
    // Read until a line is there, the server closes or falls silent, or more than a line came.
    for (;;) {
        bool tooLong = false;
        if (FirstLine(socket.peek(MaxLineLength), answer.line, tooLong)) {
            answer.outcome = Answer::Outcome::Answered;
            return answer;
        }
        if (tooLong || deadline.hasExpired() || !socket.waitForReadyRead(RemainingMs(deadline))) return answer;
    }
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
#ifndef _WIN32
    // QLocalServer binds its socket in a folder of its own, gives it its mode there and moves it
    // under the name, over whatever is there: what is there is looked at first.
    struct stat existing {};
    if (::lstat(QFile::encodeName(LocalChannel::SocketPath(name)).constData(), &existing) == 0)
        return ListenResult::NameInUse;
#endif
    auto* server = new QLocalServer(this);
    server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server->listen(name)) {
        const bool inUse = server->serverError() == QAbstractSocket::AddressInUseError;
        delete server;
        return inUse ? ListenResult::NameInUse : ListenResult::Failed;
    }
    server_ = server;
    connect(server_, &QLocalServer::newConnection, this, &LocalChannelServer::acceptConnections);
    return ListenResult::Listening;
}

void LocalChannelServer::Close() {
    waiting_.clear();
    if (!server_) return;
    server_->close();
    // The open connections are the server's children. One whose request is being answered may be
    // in the middle of its own signal: they go with the server, once that is over.
    const QList<QLocalSocket*> open = server_->findChildren<QLocalSocket*>(Qt::FindDirectChildrenOnly);
    for (QLocalSocket* connection : open) {
        disconnect(connection, nullptr, this, nullptr);
        connection->abort();
    }
    server_->deleteLater();
    server_ = nullptr;
}

void LocalChannelServer::acceptConnections() {
    while (server_) {
        QLocalSocket* const connection = server_->nextPendingConnection();
        if (!connection) return;
        if (waiting_.size() >= MaxWaitingConnections) drop(waiting_.first());
        waiting_.append(connection);
        connect(connection, &QLocalSocket::readyRead, this, [this, connection] { readRequest(connection); });
        connect(connection, &QLocalSocket::disconnected, this, [this, connection] {
            waiting_.removeOne(connection);
            connection->deleteLater();
        });
    }
}

void LocalChannelServer::readRequest(QLocalSocket* connection) {
    QByteArray request;
    bool tooLong = false;
    if (!FirstLine(connection->peek(MaxLineLength), request, tooLong)) {
        if (tooLong) drop(connection);  // more than a short line
        return;                          // else the rest of the line later
    }

    // The answerer may run an event loop of its own, in which this connection must not be read
    // again, and in which the server may be closed or the client leave.
    waiting_.removeOne(connection);
    disconnect(connection, &QLocalSocket::readyRead, this, nullptr);
    const QPointer<QLocalSocket> alive(connection);
    const QByteArray answer = answerer_ ? answerer_(request) : QByteArray();
    if (!alive || alive->state() != QLocalSocket::ConnectedState) return;
    // A short line, which the empty buffer of a new connection always takes whole: no wait.
    IgnoreBrokenPipes();
    if (!answer.isEmpty()) connection->write(answer + '\n');
    connection->disconnectFromServer();  // once the answer is written; then "disconnected"
}

void LocalChannelServer::drop(QLocalSocket* connection) {
    waiting_.removeOne(connection);
    disconnect(connection, nullptr, this, nullptr);
    connection->abort();
    connection->deleteLater();
}
