/*
 * Finds a DOSBox executable and prepares a test folder around it; both steps change this process's
 * environment, which child processes started later inherit.
 */
#include "helpers/RealDosbox.h"

#include <QFile>

#include "helpers/MainWindowKit.h"

QString realDosbox() {
    // An empty QV_DOSBOX counts as unset.
    const QString dosbox = qEnvironmentVariableIsEmpty("QV_DOSBOX") ? QStringLiteral("/usr/bin/dosbox")
                                                                    : qEnvironmentVariable("QV_DOSBOX");
    // A QV_DOSBOX path that does not exist gives an empty result too, with no fallback to
    // /usr/bin/dosbox.
    if (!QFile::exists(dosbox)) return QString();
    for (const char* name : {"SDL_VIDEODRIVER", "SDL_AUDIODRIVER"})
        if (qEnvironmentVariableIsEmpty(name)) qputenv(name, "dummy");
    return dosbox;
}

bool setUpRealDosbox(TestFolder& folder, const QString& dosbox) {
    if (!folder.isValid()) return false;
    // HOME stays changed for the whole process, even when the link below fails.
    qputenv("HOME", folder.makeFolder(QStringLiteral("home")).toLocal8Bit());
    const QString dosboxFolder = folder.makeFolder(QStringLiteral("DOSBox"));
    // QFile::link does not overwrite, so a second call on the same folder returns false here.
    if (!QFile::link(dosbox, dosboxFolder + QStringLiteral("/dosbox"))) return false;
    folder.writeRaw(QStringLiteral("DOSBox/dosbox.conf"),
                    "[sdl]\r\nfullscreen=false\r\noutput=surface\r\n[dosbox]\r\nmemsize=16\r\n"
                    "[cpu]\r\ncycles=max\r\n[mixer]\r\nnosound=true\r\n[autoexec]\r\n");
    folder.writeSettings({"DOSBoxFolder=" + dosboxFolder, QStringLiteral("FullScreen=0"),
                          QStringLiteral("KeepFullscreenAspect=0"), QStringLiteral("AutoClose=1")});
    return true;
}
