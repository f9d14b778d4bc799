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

class TfmMain;
class QAbstractItemView;

// A temporary folder holding the settings file, the catalog file and anything a test makes.
// XDG_CONFIG_HOME points into it so that nothing reaches the real home folder.
class TestFolder {
public:
    TestFolder();
    bool IsValid() const { return dir_.isValid(); }
    QString Path(const QString& name = QString()) const;  // the folder, or a file in it
    std::string Bytes(const QString& name = QString()) const { return Path(name).toLocal8Bit().toStdString(); }
    FileLocations Locations() const;

    // Writes the settings file: DOSBoxFolder names this folder (no start-up message) unless the
    // lines set it themselves. Lines are written under [Preferences] with CR LF.
    void WriteSettings(const QStringList& lines = {}) const;
    void WriteCatalogFile(const Catalog& catalog) const;
    void WriteRaw(const QString& name, const QByteArray& bytes) const;
    QByteArray ReadRaw(const QString& name) const;
    // An .ico with 16 and 32 pixel images of one colour; returns its path.
    QString MakeIcon(const QString& name, Qt::GlobalColor color) const;
    QString MakeFile(const QString& name) const;  // an empty file; returns its path
    QString MakeFolder(const QString& name) const;

private:
    QTemporaryDir dir_;
};

TAppEntry MakeEntry(const std::string& name, int group, const std::string& path = {}, const std::string& params = {},
                    const std::string& icon = {}, const std::string& manual = {}, const std::string& description = {});

// The captions of the list items in the order shown.
std::vector<std::string> ListCaptions(const TfmMain& window);
QStringList ListCaptionList(const TfmMain& window);

QAction* FindAction(QObject* root, const char* name);
// Centre of a tab of the window's tab bar, in the tab bar's coordinates.
QPoint TabCentre(const TfmMain& window, int index);
// Centre of a column header of the details view, in the header's coordinates.
QPoint HeaderCentre(const TfmMain& window, int column);
// Centre of a list item in the current view's viewport.
QPoint ItemCentre(const TfmMain& window, int row);

// Triggers an action after checking that it exists and is enabled.
#define TRIGGER_ACTION(window, name)                                   \
    do {                                                               \
        QAction* action_ = FindAction(&(window), name);                \
        QVERIFY2(action_ != nullptr, "no action " name);               \
        QVERIFY2(action_->isEnabled(), "action " name " is disabled"); \
        action_->trigger();                                            \
    } while (false)

// Acts on the modal dialog of type Dialog once the command under test has opened it. A dialog
// that never opened, or that the act leaves open, sets leftOpen (and is closed), so that a
// failing test cannot hang.
template <typename Dialog>
void WhenModalOpens(QObject* context, bool& leftOpen, std::function<void(Dialog&)> act) {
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
