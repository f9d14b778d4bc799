#include "shell/SystemFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QString>

#if !defined(Q_OS_WIN) && !defined(Q_OS_MACOS)
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>
#include <vector>
#endif

#if !defined(Q_OS_WIN) && !defined(Q_OS_MACOS)
namespace {

// On Linux and the like a path is whatever bytes the system holds; Qt would turn bytes that are
// no UTF-8 into replacement characters, so the paths are taken from the system directly.
std::string HomeFolder() {
    std::string home = qgetenv("HOME").toStdString();
    if (home.empty()) home = QFile::encodeName(QDir::homePath()).toStdString();
    while (home.size() > 1 && home.back() == '/') home.pop_back();
    return home;
}

}  // namespace
#endif

std::string SpecialFolderPath(int folder) {
    if (folder != CSIDL_APPDATA) return {};
#if defined(Q_OS_WIN) || defined(Q_OS_MACOS)
    QString path;
#if defined(Q_OS_WIN)
    path = QString::fromLocal8Bit(qgetenv("APPDATA"));
#else
    path = QDir::homePath() + QStringLiteral("/Library/Application Support");
#endif
    if (path.isEmpty() || !QDir().mkpath(path)) return {};
    return QDir::toNativeSeparators(path).toLocal8Bit().toStdString();
#else
    std::string path = qgetenv("XDG_CONFIG_HOME").toStdString();
    if (path.empty() || path.front() != '/') {
        const std::string home = HomeFolder();
        path = (home == "/" ? std::string() : home) + "/.config";
    }
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(path), ec);
    if (ec || !std::filesystem::is_directory(std::filesystem::path(path), ec)) return {};
    return path;
#endif
}

std::string CurrentFolderPath() {
#if !defined(Q_OS_WIN) && !defined(Q_OS_MACOS)
    std::vector<char> buffer(4096);
    for (;;) {
        if (::getcwd(buffer.data(), buffer.size()) != nullptr) return buffer.data();
        if (errno != ERANGE || buffer.size() >= (1u << 20)) break;
        buffer.resize(buffer.size() * 2);
    }
#endif
    return QDir::toNativeSeparators(QDir::currentPath()).toLocal8Bit().toStdString();
}

bool SystemFoldersKnownBeforeApplication() {
#if !defined(Q_OS_WIN) && !defined(Q_OS_MACOS)
    return true;
#else
    return false;
#endif
}

std::string ExecutableFilePath() {
#if !defined(Q_OS_WIN) && !defined(Q_OS_MACOS)
    std::error_code ec;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec && !self.empty()) return self.string();
    // No /proc here: Qt knows the way, as UTF-8.
    return QFile::encodeName(QCoreApplication::applicationFilePath()).toStdString();
#else
    return QDir::toNativeSeparators(QCoreApplication::applicationFilePath()).toLocal8Bit().toStdString();
#endif
}
