// Loaded into the installed program by the install test. It records every address the program
// asks the desktop to open (printed as "open: <local path or address>" on standard output),
// answers the first-start boxes, presses F1 once the main window is active, then closes it.
#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QGenericPlugin>
#include <QMainWindow>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <cstdio>

class HelpPresser : public QObject {
    Q_OBJECT

public:
    HelpPresser() {
        for (const char* scheme : {"file", "http", "https"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "open");
        // No event loop runs yet: start polling from the first one that does.
        QMetaObject::invokeMethod(this, "start", Qt::QueuedConnection);
    }
    ~HelpPresser() override {
        for (const char* scheme : {"file", "http", "https"}) QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    }

public slots:
    void open(const QUrl& url) {
        const QString text = url.isLocalFile() ? url.toLocalFile() : url.toString();
        std::printf("open: %s\n", text.toLocal8Bit().constData());
        std::fflush(stdout);
    }

    void start() {
        auto* timer = new QTimer(this);
        connect(timer, &QTimer::timeout, this, [this, timer] {
            if (auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                std::printf("box: %s\n", box->windowTitle().toLocal8Bit().constData());
                box->accept();
                return;
            }
            auto* window = qobject_cast<QMainWindow*>(QApplication::activeWindow());
            if (window == nullptr) return;
            timer->stop();
            QTest::keyClick(window, Qt::Key_F1);
            QTimer::singleShot(0, window, &QWidget::close);
        });
        timer->start(100);
    }
};

class PressHelpPlugin : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "presshelp.json")

public:
    QObject* create(const QString& key, const QString&) override {
        return key.compare(QLatin1String("qvpresshelp"), Qt::CaseInsensitive) == 0 ? new HelpPresser : nullptr;
    }
};

#include "PressHelpPlugin.moc"
