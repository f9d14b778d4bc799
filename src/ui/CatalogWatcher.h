// Tells the main window when the catalog file may have been changed by another program: the
// system's notifications for the file and its folder (a file put in place by rename shows only in
// the folder), and a slow poll behind them for file systems that send none (network shares).
#pragma once

#include <QObject>
#include <QString>

class QFileSystemWatcher;
class QTimer;

class CatalogWatcher : public QObject {
    Q_OBJECT

public:
    // Starts watching at once. `pollInterval` in milliseconds.
    CatalogWatcher(const QString& file, int pollInterval, QObject* parent = nullptr);

signals:
    // `notified`: the system reported a change of the file or of its folder, so its bytes are
    // worth a look even when its stamp is the same; otherwise the poll came round.
    void fileMayHaveChanged(bool notified);

private:
    void onNotification();
    // A file replaced by rename is dropped from the system's watch list: it is added again.
    void watchAgain();

    QString file_;
    QString folder_;
    QFileSystemWatcher* watcher_ = nullptr;
    QTimer* settle_ = nullptr;  // one report for a burst of notifications
    QTimer* poll_ = nullptr;
};
