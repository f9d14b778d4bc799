#include "shell/SystemFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>
#include <QString>

std::string SpecialFolderPath(int folder) {
    if (folder != CSIDL_APPDATA) return {};
    QString path;
#if defined(Q_OS_WIN)
    path = QString::fromLocal8Bit(qgetenv("APPDATA"));
#elif defined(Q_OS_MACOS)
    path = QDir::homePath() + QStringLiteral("/Library/Application Support");
#else
    path = QString::fromLocal8Bit(qgetenv("XDG_CONFIG_HOME"));
    if (path.isEmpty() || !QDir::isAbsolutePath(path)) path = QDir::homePath() + QStringLiteral("/.config");
#endif
    if (path.isEmpty() || !QDir().mkpath(path)) return {};
    return QDir::toNativeSeparators(path).toLocal8Bit().toStdString();
}

std::string CurrentFolderPath() {
    return QDir::toNativeSeparators(QDir::currentPath()).toLocal8Bit().toStdString();
}

std::string ExecutableFilePath() {
    return QDir::toNativeSeparators(QCoreApplication::applicationFilePath()).toLocal8Bit().toStdString();
}
