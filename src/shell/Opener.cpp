#include "shell/Opener.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QString>

#include "shell/LocalText.h"

#ifndef _WIN32
#include <QByteArray>

#include <filesystem>
#include <system_error>

namespace {

// The address of a local file from the bytes of its path: made absolute and clean, every byte
// but the unreserved ones and '/' percent-encoded. A name that is no UTF-8 keeps its bytes
// ("Caf\xE9" stays "Caf%E9"), where a Qt text would have replaced them.
QUrl FileUrl(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path absolute = fs::absolute(fs::path(path), ec);
    if (ec) absolute = fs::path(path);
    const std::string clean = absolute.lexically_normal().string();
    const QByteArray encoded =
        QByteArray::fromRawData(clean.data(), static_cast<qsizetype>(clean.size())).toPercentEncoding("/");
    return QUrl::fromEncoded(QByteArrayLiteral("file://") + encoded, QUrl::StrictMode);
}

}  // namespace
#endif

QUrl DocumentUrl(const std::string& pathOrAddress) {
#ifndef _WIN32
    // A scheme needs at least two letters; a file of that name is taken as the file.
    const QUrl url(QString::fromUtf8(pathOrAddress.data(), static_cast<qsizetype>(pathOrAddress.size())),
                   QUrl::StrictMode);
    std::error_code ec;
    if (url.isValid() && url.scheme().size() > 1 && !std::filesystem::exists(std::filesystem::path(pathOrAddress), ec))
        return url;
    return FileUrl(pathOrAddress);
#else
    const QString text = Local(pathOrAddress);
    // A scheme needs at least two letters, so a drive letter ("C:\...") is never taken for one.
    const QUrl url(text, QUrl::StrictMode);
    if (url.isValid() && url.scheme().size() > 1 && !QFileInfo::exists(text)) return url;
    return QUrl::fromLocalFile(QFileInfo(text).absoluteFilePath());
#endif
}

void QtDocumentOpener::OpenDocument(const std::string& pathOrAddress) {
    QDesktopServices::openUrl(DocumentUrl(pathOrAddress));
}

void QtDocumentOpener::OpenInTextViewer(const std::string& parameter) {
#ifdef _WIN32
    // Notepad takes its whole command line as the file name: pass it exactly as built.
    QProcess notepad;
    notepad.setProgram(QStringLiteral("notepad.exe"));
    notepad.setNativeArguments(Local(parameter));
    notepad.startDetached();
#else
    QDesktopServices::openUrl(FileUrl(parameter));
#endif
}
