#include <QApplication>

#include "core/Texts.h"
#include "ui/MainWindow.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName(QString());
    QApplication::setApplicationName(QStringLiteral("Quorvane"));
    QGuiApplication::setDesktopFileName(QString::fromLatin1(QV_APP_ID));  // the desktop gives the window its icon
    return runQuorvane(app);
}
