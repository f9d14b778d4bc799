// One line asked and one line answered between processes of this user over a local socket. Names
// are those of QLocalServer and QLocalSocket, which older versions of the program use, and the
// bytes on the wire are the same, so either side may be such a version: a name that does not
// start with '/' is the socket file QDir::tempPath() + "/" + name. A request is one line ending
// in '\n'; the server hands it to its answerer, writes the answer as one line ending in '\n' (or
// nothing), and closes the connection.
//
// On Unix an AF_UNIX stream socket of our own, so that the program does not load Qt Network: the
// server never blocks the thread it lives on (every socket is non-blocking and read when its
// notifier says so), the client waits with poll() up to its limit, signals neither break a wait
// nor (SIGPIPE) end the program. On Windows QLocalServer and QLocalSocket.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

class QLocalServer;
class QSocketNotifier;

namespace LocalChannel {

// Where a name's socket is: the socket file on Unix, the pipe on Windows.
QString SocketPath(const QString& name);

struct Answer {
    enum class Outcome {
        NoServer,  // nothing accepted the connection: no socket under the name, or none listening behind it
        NoAnswer,  // connected, but the server closed or stayed silent without a whole line
        Answered,
    };
    Outcome outcome = Outcome::NoServer;
    QByteArray line;  // without its '\n'
};

// Connects, sends the line (without '\n', which is added), and waits for one line back. Each of the
// two waits, for a server whose queue of connections is full and for the answer, lasts up to
// timeoutMs. Blocks the calling thread meanwhile.
Answer Ask(const QString& name, QByteArrayView line, int timeoutMs);
// True when a server accepts connections under the name; the connection is closed at once
// without a request.
bool ServerAccepts(const QString& name, int timeoutMs);
// Removes the socket file under the name, as one left by a server that crashed. A live server
// loses its name too: ask ServerAccepts() first. True when nothing is left under the name.
bool RemoveServer(const QString& name);

}  // namespace LocalChannel

// Listens under a name for connections of this user's processes and answers each one's request.
class LocalChannelServer : public QObject {
    Q_OBJECT

public:
    enum class ListenResult {
        Listening,
        NameInUse,  // something is under the name already: a live server's socket or a stale file
        Failed,
    };
    // The answer to a request line, both without '\n'; an empty answer sends none. Called on the
    // server's thread, once per connection that sends a whole line.
    using Answerer = std::function<QByteArray(const QByteArray& request)>;

    explicit LocalChannelServer(Answerer answerer, QObject* parent = nullptr);
    ~LocalChannelServer() override;
    LocalChannelServer(const LocalChannelServer&) = delete;
    LocalChannelServer& operator=(const LocalChannelServer&) = delete;

    // Listens under the name, for this user only (the socket file's mode is 0700, and no other
    // user can connect while it is set). Never replaces what is under the name already.
    ListenResult Listen(const QString& name);
    // Stops listening, drops the open connections and removes the socket file while it is still
    // this server's. The destructor closes too.
    void Close();
    bool IsListening() const;

private:
    Answerer answerer_;
#ifdef _WIN32
    QLocalServer* server_ = nullptr;
#else
    struct Connection;

    void acceptConnections();
    void readRequest(Connection* connection);
    void drop(Connection* connection);

    int listening_ = -1;
    QSocketNotifier* notifier_ = nullptr;
    std::vector<std::unique_ptr<Connection>> connections_;
    QByteArray socketFile_;
    // The socket file as it was put under the name (device, inode), so that a file another
    // process put there since is left alone.
    unsigned long long fileDevice_ = 0;
    unsigned long long fileInode_ = 0;
#endif
};
