#include "ui/MainWindow.h"

#include <QApplication>
#include <QMainWindow>

#include "core/ResStrs.h"

int RunQuorvane(QApplication& app) {
    QMainWindow window;
    window.setWindowTitle(QString::fromLatin1(ResStrs::AppTitle));
    window.resize(544, 336);
    window.show();
    return app.exec();
}
