#include "shell/Opener.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QString>

#include "shell/LocalText.h"

QUrl DocumentUrl(const std::string& pathOrAddress) {
    const QString text = Local(pathOrAddress);
    // A scheme needs at least two letters, so a drive letter ("C:\...") is never taken for one.
    const QUrl url(text, QUrl::StrictMode);
    if (url.isValid() && url.scheme().size() > 1 && !QFileInfo::exists(text)) return url;
    return QUrl::fromLocalFile(QFileInfo(text).absoluteFilePath());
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
    QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(Local(parameter)).absoluteFilePath()));
#endif
}
