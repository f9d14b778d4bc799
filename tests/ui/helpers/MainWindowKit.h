// Shared pieces of the main window tests: a private folder standing in for the program's files,
// catalog and icon makers, and ways to drive the window as a person would.
#pragma once

#include "core/ProcessInterfaces.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QProgressDialog>
#include <QStackedWidget>
#include <QStatusBar>
#include <QToolBar>
#include <QTreeView>

#include <QAction>
#include <QApplication>
#include <QTimer>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Catalog.h"
#include "core/FileLocations.h"
#include "helpers/FakeDialogs.h"
#include "ui/GroupTabBar.h"
#include "ui/ProgramRunner.h"
#include "ui/ToolBarArea.h"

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
// A widget, menu or action of a window found by its object name (the names are the contract the
// tests rely on); null when there is none.
template <class T>
T* child(const QObject& root, const char* name) {
    return root.findChild<T*>(QString::fromLatin1(name));
}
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

// Sends a key where a person's key goes: the window is made the active one, and the key goes to
// the widget that has the keyboard focus in it (the window itself when no widget has it), through
// the shortcut map first (ShortcutOverride, then the window's shortcuts, then the key press). The
// test fails when the window cannot be activated. After a failure the caller should return:
// TYPE_KEY does that.
void typeKey(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// Types text, one key a character, where a person's typing goes (as typeKey).
void typeText(QWidget* window, const QString& text);

#define TYPE_KEY(...)                                  \
    do {                                               \
        typeKey(__VA_ARGS__);                          \
        if (QTest::currentTestFailed()) return;        \
    } while (false)

#define TYPE_TEXT(window, text)                        \
    do {                                               \
        typeText(window, text);                        \
        if (QTest::currentTestFailed()) return;        \
    } while (false)

// Closes a modal window a test did not expect: rejects a dialog, closes anything else.
void closeModal(QWidget* modal);

// The modal-dialog helpers armed by one test. Each whenModalOpens call gets a context object of
// its own, owned here: settle() deletes them all, so a helper whose dialog never opened cannot
// act in a later test, and reports the helpers that never ran.
class ModalHelpers {
public:
    ModalHelpers() = default;
    ModalHelpers(const ModalHelpers&) = delete;
    ModalHelpers& operator=(const ModalHelpers&) = delete;
    ~ModalHelpers();

    QObject* arm(const char* dialogType);  // a new context, alive until settle()
    void ran(QObject* context);
    void setLeftOpen() { leftOpen_ = true; }
    bool leftOpen() const { return leftOpen_; }
    // The helpers that never ran, by dialog type; empty when all did.
    QStringList pending() const;
    // Ends the test's helpers: deletes every context and forgets what happened.
    void settle();

private:
    struct Armed {
        QObject* context = nullptr;
        QString dialogType;
        bool ran = false;
    };
    std::vector<Armed> armed_;
    bool leftOpen_ = false;
};

// Acts on the modal dialog of type Dialog once the command under test has opened it: the helper
// looks for a modal dialog at every turn of the event loop until one is open (so that waits in
// between, such as a window's activation, do not use it up). A modal dialog of another type, or
// one the act leaves open, marks the helpers left open and is closed, so that a failing test
// cannot hang. The helper never outlives the test: see ModalHelpers; one whose dialog never
// opened is reported there.
template <typename Dialog>
void whenModalOpens(ModalHelpers& helpers, std::function<void(Dialog&)> act) {
    QObject* context = helpers.arm(Dialog::staticMetaObject.className());
    auto* timer = new QTimer(context);
    timer->setInterval(0);
    QObject::connect(timer, &QTimer::timeout, context, [&helpers, context, timer, act]() {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr) return;  // not open yet
        timer->stop();
        helpers.ran(context);
        auto* dialog = qobject_cast<Dialog*>(modal);
        if (dialog == nullptr) {
            helpers.setLeftOpen();
            closeModal(modal);
            return;
        }
        act(*dialog);
        if (dialog->isVisible()) {
            helpers.setLeftOpen();
            dialog->reject();
        }
    });
    timer->start();
}

// For a key that must open no dialog: a modal dialog open when the helper runs fails the test
// and is closed. The helper runs at the next turn of the event loop (QTest::qWait(0) after
// the key), or inside the dialog's own loop if one opens; arm it right before the key, with the
// window already active, as waiting for an activation would run it before the key.
void expectNoModal(ModalHelpers& helpers, const char* what);

// verifyDialogsSettled for a test that also arms modal helpers: besides the answers, no dialog
// was left open and every armed helper ran. Both records are cleared either way.
void verifyDialogsSettled(FakeDialogs& dialogs, ModalHelpers& modals);

// In place of DOSBox: a short real program started detached, which tells its process id as the
// real starter does, so that a run is watched until it ends. `arguments` may change between runs.
class StandInStarter final : public DetachedStarter {
public:
    std::string program;
    std::vector<std::string> arguments;
    std::int64_t pid = 0;
    bool StartDetached(const std::string&, const std::vector<std::string>&, const std::string&) override;
    std::int64_t LastProcessId() const override { return pid; }
};

// A file's bytes; empty when it cannot be read.
std::string readFileBytes(const std::string& path);
