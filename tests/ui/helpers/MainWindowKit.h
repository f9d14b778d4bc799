// Shared pieces of the main window tests: a private folder standing in for the program's files,
// catalog and icon makers, and ways to drive the window as a person would.
#pragma once

#include <QAction>
#include <QApplication>
#include <QTimer>
#include <QPoint>
#include <QString>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Catalog.h"
#include "core/FileLocations.h"

class MainWindow;
class QAbstractItemView;

// A temporary folder holding the settings file, the catalog file and anything a test makes.
// XDG_CONFIG_HOME points into it so that nothing reaches the real home folder.
class TestFolder {
public:
    TestFolder();
    bool isValid() const { return dir_.isValid(); }
    QString path(const QString& name = QString()) const;  // the folder, or a file in it
    std::string bytes(const QString& name = QString()) const { return path(name).toLocal8Bit().toStdString(); }
    FileLocations locations() const;

    // Writes the settings file: DOSBoxFolder names this folder (no start-up message) unless the
    // lines set it themselves. Lines are written under [Preferences] with CR LF.
    void writeSettings(const QStringList& lines = {}) const;
    void writeCatalogFile(const Catalog& catalog) const;
    void writeRaw(const QString& name, const QByteArray& bytes) const;
    QByteArray readRaw(const QString& name) const;
    // An .ico with 16 and 32 pixel images of one colour; returns its path.
    QString makeIcon(const QString& name, Qt::GlobalColor color) const;
    QString makeFile(const QString& name) const;  // an empty file; returns its path
    QString makeFolder(const QString& name) const;

private:
    QTemporaryDir dir_;
};

CatalogEntry makeEntry(const std::string& name, int group, const std::string& path = {}, const std::string& params = {},
                    const std::string& icon = {}, const std::string& manual = {}, const std::string& description = {});

// The captions of the list items in the order shown.
std::vector<std::string> listCaptions(const MainWindow& window);
QStringList listCaptionList(const MainWindow& window);

QAction* findAction(QObject* root, const char* name);
// Centre of a tab of the window's tab bar, in the tab bar's coordinates.
QPoint tabCentre(const MainWindow& window, int index);
// Centre of a column header of the details view, in the header's coordinates.
QPoint headerCentre(const MainWindow& window, int column);
// Centre of a list item in the current view's viewport.
QPoint itemCentre(const MainWindow& window, int row);

// Triggers an action after checking that it exists and is enabled.
#define TRIGGER_ACTION(window, name)                                   \
    do {                                                               \
        QAction* action_ = findAction(&(window), name);                \
        QVERIFY2(action_ != nullptr, "no action " name);               \
        QVERIFY2(action_->isEnabled(), "action " name " is disabled"); \
        action_->trigger();                                            \
    } while (false)

// Acts on the modal dialog of type Dialog once the command under test has opened it. A dialog
// that never opened, or that the act leaves open, sets leftOpen (and is closed), so that a
// failing test cannot hang.
template <typename Dialog>
void whenModalOpens(QObject* context, bool& leftOpen, std::function<void(Dialog&)> act) {
    QTimer::singleShot(0, context, [&leftOpen, act]() {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr) {
            leftOpen = true;
            return;
        }
        act(*dialog);
        if (dialog->isVisible()) {
            leftOpen = true;
            dialog->reject();
        }
    });
}
