// SIGTERM, SIGINT and SIGHUP as a Qt signal on the GUI thread. The handler does nothing but write
// the signal's number into a pipe; the event loop reads it there, so no Qt code runs inside the
// handler. One object at a time; the previous handlers come back when it is destroyed.
#pragma once

#include <QObject>

class QSocketNotifier;

class TerminationSignals : public QObject {
    Q_OBJECT

public:
    explicit TerminationSignals(QObject* parent = nullptr);
    ~TerminationSignals() override;

    // True once one of the signals has arrived (and been read by the event loop).
    bool Received() const { return received_; }

signals:
    void terminationRequested(int signalNumber);

private slots:
    void readSignal();

private:
    QSocketNotifier* notifier_ = nullptr;
    bool received_ = false;
};
