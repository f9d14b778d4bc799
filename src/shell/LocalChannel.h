// One line asked and one line answered between processes of this user over a local socket, through
// Qt Network's QLocalServer and QLocalSocket, which older versions of the program use as well: a
// name that does not start with '/' is the socket file QDir::tempPath() + "/" + name on Unix (a
// named pipe on Windows). A request is one line ending in '\n'; the server hands it to its
// answerer, writes the answer as one line ending in '\n' (or nothing), and closes the connection.
//
// The server never blocks the thread it lives on (its sockets are read when they signal); the
// client waits up to its limit, and a signal does not end its wait. Before each write SIGPIPE is
// ignored in the whole process, where it has its default disposition, so that a peer that left
// never ends the program (Qt Network does so at its first write; ProcessSpawn gives the programs
// it starts the default back).
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QObject>
#include <QString>
#include <functional>

class QLocalServer;
class QLocalSocket;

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
    // server's thread, once per connection that sends a whole line; it may close the server.
    using Answerer = std::function<QByteArray(const QByteArray& request)>;

    explicit LocalChannelServer(Answerer answerer, QObject* parent = nullptr);
    ~LocalChannelServer() override;
    LocalChannelServer(const LocalChannelServer&) = delete;
    LocalChannelServer& operator=(const LocalChannelServer&) = delete;

    // Listens under the name, for this user only (the socket file's mode is 0700, set before the
    // file is moved under the name). Leaves a name that something is under alone: QLocalServer
    // would move its socket over it, so the name is looked at first (two servers that listen in
    // the same instant may still both take it; the catalog's lock keeps that from happening).
    ListenResult Listen(const QString& name);
    // Stops listening, drops the open connections and removes the socket file. The destructor
    // closes too.
    void Close();
    bool IsListening() const;

private:
    void acceptConnections();
    void readRequest(QLocalSocket* connection);
    void drop(QLocalSocket* connection);

    Answerer answerer_;
    QLocalServer* server_ = nullptr;
    // Connections that have not sent their line yet, oldest first; a new one beyond a few drops
    // the oldest, so that idle clients cannot use up the descriptors.
    QList<QLocalSocket*> waiting_;
};
