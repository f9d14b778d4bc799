#include "shell/DosboxVersionQuery.h"

#include <QDateTime>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QStringList>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {

struct CachedAnswer {
    QDateTime modified;
    qint64 size = -1;
    std::optional<std::string> output;
};

// Answers by program path; an answer counts while the program file is unchanged.
QHash<QString, CachedAnswer>& answers() {
    static QHash<QString, CachedAnswer> cache;
    return cache;
}

std::optional<std::string> runQuery(const QString& program, int timeLimitMs) {
    QProcess process;
    process.setProgram(program);
    QStringList arguments;
    for (const std::string& argument : DosboxVersionArguments()) arguments.append(QString::fromLocal8Bit(argument));
    process.setArguments(arguments);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.setStandardInputFile(QProcess::nullDevice());
#ifdef Q_OS_WIN
    process.setCreateProcessArgumentsModifier([](QProcess::CreateProcessArguments* args) {
        args->startupInfo->dwFlags |= STARTF_USESHOWWINDOW;
        args->startupInfo->wShowWindow = SW_HIDE;
    });
#endif
    process.start(QIODevice::ReadOnly);
    if (!process.waitForStarted(timeLimitMs)) return std::nullopt;
    if (!process.waitForFinished(timeLimitMs)) {
        process.kill();
        process.waitForFinished(timeLimitMs);
        return std::nullopt;
    }
    return process.readAll().toStdString();
}

}  // namespace

std::optional<std::string> QtDosboxVersionQuery::VersionOutput(const std::string& program) {
    const QString path = QString::fromLocal8Bit(program);
    const QFileInfo info(path);
    const QDateTime modified = info.lastModified();
    const qint64 size = info.size();
    const auto found = answers().constFind(path);
    if (found != answers().constEnd() && found->modified == modified && found->size == size) return found->output;
    std::optional<std::string> output = runQuery(path, timeLimitMs_);
    answers().insert(path, CachedAnswer{modified, size, output});
    return output;
}
