// An X server of its own on a display it picks itself (Xvfb), for the programs the end-to-end
// tests run that refuse SDL's dummy video driver or whose window is looked for (DOSBox-X,
// ScummVM). Display() is empty when none could be started.
#pragma once

#include <QByteArray>
#include <QProcess>

#include <chrono>
#include <string>

class XServer {
public:
    XServer() {
        process_.start("Xvfb", {"-displayfd", "1", "-nolisten", "tcp", "-screen", "0", "1024x768x24"});
        if (!process_.waitForStarted(10000)) return;
        // The server writes its display number and a line break once it takes connections.
        QByteArray answer;
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        bool told = false;
        while (!told && std::chrono::steady_clock::now() < end) {
            process_.waitForReadyRead(100);
            answer += process_.readAllStandardOutput();
            told = answer.contains('\n') || process_.state() != QProcess::Running;
        }
        if (told && process_.state() == QProcess::Running && !answer.trimmed().isEmpty())
            display_ = ":" + answer.trimmed().toStdString();
    }
    ~XServer() {
        if (process_.state() == QProcess::NotRunning) return;
        process_.terminate();
        if (!process_.waitForFinished(5000)) process_.kill();
        process_.waitForFinished(5000);
    }
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;
    const std::string& Display() const { return display_; }

private:
    QProcess process_;
    std::string display_;
};
