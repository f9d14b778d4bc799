#include "ui/ProgramEnd.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace {

constexpr int MaxDialogRounds = 100;  // a dialog that will not close must not keep the program alive

void closeNextDialog(QPointer<QWidget> window, int round) {
    if (QWidget* modal = QApplication::activeModalWidget(); modal && round < MaxDialogRounds) {
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->close();
        // The dialog's command goes on once its own event loop has returned; the next dialog, or
        // the window, is closed after that.
        QTimer::singleShot(0, qApp, [window, round] { closeNextDialog(window, round + 1); });
        return;
    }
    if (window) window->close();
    QCoreApplication::quit();
}

}  // namespace

void closeAsCancelled(QWidget* window) { closeNextDialog(QPointer<QWidget>(window), 0); }

void bringToFront(QWidget* window) {
    if (window->isVisible()) {
        window->setWindowState((window->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
        window->raise();
        window->activateWindow();
    }
    if (QWidget* modal = QApplication::activeModalWidget()) {
        modal->raise();
        modal->activateWindow();
    }
}
