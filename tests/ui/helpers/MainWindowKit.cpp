#include "MainWindowKit.h"

#include <fstream>

#include "shell/ProcessSpawn.h"

#include <QAbstractItemView>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QImage>
#include <QImageWriter>
#include <QListView>
#include <QTreeView>
#include <QWidget>
#include <QWindow>

#include "core/CatalogFile.h"
#include "ui/GroupTabBar.h"
#include "ui/MainWindow.h"

TestFolder::TestFolder() {
    if (dir_.isValid()) {
        QDir(dir_.path()).mkpath(QStringLiteral("config"));
        qputenv("XDG_CONFIG_HOME", path(QStringLiteral("config")).toLocal8Bit());
        // The DOSBox answers the program keeps go to the test's own cache, not the user's.
        if (qEnvironmentVariableIsEmpty("XDG_CACHE_HOME"))
            qputenv("XDG_CACHE_HOME", path(QStringLiteral("cache")).toLocal8Bit());
    }
}

QString TestFolder::path(const QString& name) const {
    return name.isEmpty() ? dir_.path() : dir_.path() + QLatin1Char('/') + name;
}

FileLocations TestFolder::locations() const {
    FileLocations l;
    l.programFolder = bytes();
    l.settingsFile = bytes(QStringLiteral("Quorvane.ini"));
    l.catalogFile = bytes(QStringLiteral("apps.txt"));
    l.dataFolder = bytes() + "/";
    return l;
}

void TestFolder::writeSettings(const QStringList& lines) const {
    QByteArray text = "[Preferences]\r\n";
    bool hasFolder = false;
    for (const QString& line : lines) {
        if (line.startsWith(QLatin1String("DOSBoxFolder="), Qt::CaseInsensitive)) hasFolder = true;
        text += line.toLocal8Bit() + "\r\n";
    }
    if (!hasFolder) text += "DOSBoxFolder=" + path().toLocal8Bit() + "\r\n";
    writeRaw(QStringLiteral("Quorvane.ini"), text);
}

void TestFolder::writeCatalogFile(const Catalog& catalog) const {
    QVERIFY(WriteCatalog(bytes(QStringLiteral("apps.txt")), catalog));
}

void TestFolder::writeRaw(const QString& name, const QByteArray& bytes) const {
    QFile file(path(name));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

QByteArray TestFolder::readRaw(const QString& name) const {
    QFile file(path(name));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

QString TestFolder::makeIcon(const QString& name, Qt::GlobalColor color) const {
    const QString file = path(name);
    QImageWriter writer(file, "ico");
    // The ico writer stores one image per write; a two-image file needs both in one go, so the
    // 32 pixel image alone is enough for the program's own picking and scaling.
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(color);
    writer.write(image);
    return file;
}

QString TestFolder::makeFile(const QString& name) const {
    writeRaw(name, QByteArray());
    return path(name);
}

QString TestFolder::makeFolder(const QString& name) const {
    QDir(path()).mkpath(name);
    return path(name);
}

CatalogEntry makeEntry(const std::string& name, int group, const std::string& path, const std::string& params,
                    const std::string& icon, const std::string& manual, const std::string& description) {
    CatalogEntry e;
    e.name = name;
    e.pathToExecutable = path;
    e.parameters = params;
    e.pathToIcon = icon;
    e.userManual = manual;
    e.description = description;
    e.groupIndex = group;
    return e;
}

std::vector<std::string> listCaptions(const MainWindow& window) {
    std::vector<std::string> captions;
    for (int row = 0; row < window.entryList().listItemCount(); ++row) captions.push_back(window.entryList().listItem(row).caption);
    return captions;
}

QStringList listCaptionList(const MainWindow& window) {
    QStringList captions;
    for (const std::string& c : listCaptions(window)) captions << Local(c);
    return captions;
}

QAction* findAction(QObject* root, const char* name) { return root->findChild<QAction*>(QString::fromLatin1(name)); }

QPoint tabCentre(const MainWindow& window, int index) { return child<GroupTabBar>(window, "groupTabs")->tabRect(index).center(); }

QPoint headerCentre(const MainWindow& window, int column) {
    const QHeaderView* header = child<QTreeView>(window, "detailsView")->header();
    return QPoint(header->sectionViewportPosition(column) + header->sectionSize(column) / 2, header->height() / 2);
}

QPoint itemCentre(const MainWindow& window, int row) {
    QAbstractItemView* view = window.entryList().currentView();
    return view->visualRect(view->model()->index(row, 0)).center();
}

namespace {

// The widget a key typed into window now reaches, after making window the active one: its focus
// widget, or the window itself when no widget has the focus; null (and the test failed) when the
// window cannot be made active.
QWidget* keyTarget(QWidget* window) {
    if (window == nullptr) {
        QTest::qFail("no window to type into", __FILE__, __LINE__);
        return nullptr;
    }
    QWidget* top = window->window();
    if (QApplication::activeWindow() != top) {
        top->activateWindow();
        if (!QTest::qWaitForWindowActive(top)) {
            const QByteArray what = "the window " + top->objectName().toLocal8Bit() + " did not become active";
            QTest::qFail(what.constData(), __FILE__, __LINE__);
            return nullptr;
        }
    }
    // A window just made active gives one of its widgets the focus as it does so.
    auto focusInTop = [top] {
        QWidget* focus = QApplication::focusWidget();
        return focus != nullptr && focus->window() == top;
    };
    if (!focusInTop()) (void)QTest::qWaitFor(focusInTop, 300);
    // A window where no widget takes keys (the main window without any group) gets them itself.
    QWidget* focus = QApplication::focusWidget();
    return focus != nullptr && focus->window() == top ? focus : top;
}

}  // namespace

void typeKey(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    if (QWidget* focus = keyTarget(window)) QTest::keyClick(focus, key, modifiers);
}

void typeText(QWidget* window, const QString& text) {
    for (const QChar c : text) {
        QWidget* focus = keyTarget(window);
        if (focus == nullptr) return;
        QTest::keyClicks(focus, QString(c));
    }
}

ModalHelpers::~ModalHelpers() { settle(); }

QObject* ModalHelpers::arm(const char* dialogType) {
    Armed armed;
    armed.context = new QObject;
    armed.dialogType = QString::fromLatin1(dialogType);
    armed_.push_back(armed);
    return armed.context;
}

void ModalHelpers::ran(QObject* context) {
    for (Armed& armed : armed_)
        if (armed.context == context) armed.ran = true;
}

QStringList ModalHelpers::pending() const {
    QStringList names;
    for (const Armed& armed : armed_)
        if (!armed.ran) names << armed.dialogType;
    return names;
}

void ModalHelpers::settle() {
    for (Armed& armed : armed_) delete armed.context;  // a timer not yet fired dies with it
    armed_.clear();
    leftOpen_ = false;
}

void verifyDialogsSettled(FakeDialogs& dialogs, ModalHelpers& modals) {
    const bool leftOpen = modals.leftOpen();
    const QStringList neverRan = modals.pending();
    modals.settle();
    const int unanswered = dialogs.unanswered();
    const int unused = dialogs.unused();
    dialogs.clear();
    QVERIFY2(neverRan.isEmpty(), qPrintable(QStringLiteral("armed for a dialog that never opened: ") +
                                            neverRan.join(QStringLiteral(", "))));
    QVERIFY2(!leftOpen, "a dialog of another type opened, or a helper left its dialog open");
    QVERIFY2(unanswered == 0, qPrintable(QStringLiteral("%1 dialog(s) opened without an answer").arg(unanswered)));
    QVERIFY2(unused == 0, qPrintable(QStringLiteral("%1 queued answer(s) never asked for").arg(unused)));
}

void expectNoModal(ModalHelpers& helpers, const char* what) {
    QObject* context = helpers.arm("no dialog");
    const QByteArray message = QByteArray(what) + " opened a dialog";
    QTimer::singleShot(0, context, [&helpers, context, message]() {
        helpers.ran(context);
        if (QWidget* modal = QApplication::activeModalWidget()) {
            closeModal(modal);
            QTest::qFail(message.constData(), __FILE__, __LINE__);
        }
    });
}

void closeModal(QWidget* modal) {
    if (auto* dialog = qobject_cast<QDialog*>(modal))
        dialog->reject();
    else
        modal->close();
}

bool StandInStarter::StartDetached(const std::string&, const std::vector<std::string>&, const std::string&) {
    pid = SpawnDetached(program, arguments, "/").pid;
    return pid > 0;
}

std::string readFileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}
