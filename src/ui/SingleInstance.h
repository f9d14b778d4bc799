// One window per catalog file. The first start for a catalog holds a lock file beside it and,
// once its window is up, listens on a local socket named after the catalog's canonical path; a
// later start for the same catalog asks that owner to bring its window to the front and ends. The
// lock goes with its owner however it ends: that of an owner that crashed or was killed is free
// for the next start at once. Where no lock file can be made at all, a start whose socket finds an
// owner listening hands over to it just the same; only when none answers does it run alone.
#pragma once

#include <QObject>
#include <QString>
#include <memory>

class LocalChannelServer;

class SingleInstance : public QObject {
    Q_OBJECT

public:
    explicit SingleInstance(const QString& catalogFile, QObject* parent = nullptr);
    // lockFolder: where the lock goes when none can be made beside the catalog (the temporary
    // folder unless given).
    SingleInstance(const QString& catalogFile, const QString& lockFolder, QObject* parent = nullptr);
    ~SingleInstance() override;

    // Takes the catalog for this process. False when another running process holds it, or, where
    // no lock can be made at all, when another process listens for it; with neither the program
    // is not kept from starting. Without a lock it listens at once (the socket is then the only
    // sign of this owner); with it, listening waits for startListening().
    bool acquire();
    // Listens for later starts of the catalog, once acquire() took it and the window is up, off
    // the way to the first paint; those starts wait for it meanwhile. Does nothing where
    // acquire() already listens, nor when called again.
    void startListening();
    // Asks the owner to show its window; true when it confirmed. Waits about ten seconds at most
    // for an owner that is still starting (one that holds the lock but does not listen yet).
    bool askOwnerToShow();

    // The socket name for a catalog: a hash of the user's home and the catalog's canonical path.
    static QString serverName(const QString& catalogFile);
    // The catalog's path with links and "." or ".." resolved, also when the file does not exist.
    static QString canonicalCatalogPath(const QString& catalogFile);

signals:
    void showRequested();

private:
    class LockFile;

    bool tryLock(const QString& lockPath, bool& lockable);
    // Listens under the catalog's socket name; false when another process answers there (the
    // name is left to it). The server is kept either way, so that listening is tried once.
    bool listen();
    // True when a process accepts a connection on this catalog's socket.
    bool ownerListening() const;

    QString catalogFile_;
    QString lockFolder_;
    QString name_;
    std::unique_ptr<LockFile> lock_;
    LocalChannelServer* server_ = nullptr;
};
