// Window preferences: what a settings file restores, what the window writes back at exit, and
// how malformed, negative, huge and off-screen values are taken.
#include <QFile>
#include <algorithm>
#include <QHeaderView>
#include <QScreen>
#include <QStatusBar>
#include <QTest>
#include <QToolButton>
#include <QTreeView>

#include "helpers/FakeDialogs.h"
#include "helpers/MainWindowKit.h"
#include "ui/MainWindow.h"

namespace {

// Gives the text after "key=" on the first matching line, whatever its section. trimmed() removes
// the CR left by the split, so "Left=30\r" gives "30". A missing key gives "<missing>", which
// keeps it apart from a key with an empty value.
QString value(const QByteArray& ini, const char* key) {
    for (const QByteArray& line : ini.split('\n')) {
        const QByteArray l = line.trimmed();
        if (l.startsWith(QByteArray(key) + '=')) return QString::fromLatin1(l.mid(qstrlen(key) + 1));
    }
    return QStringLiteral("<missing>");
}

// Widths are read by logical column, so the order matches the keys 00 to 04 even if columns were
// moved on screen.
QList<int> columnWidths(const MainWindow& w) {
    QList<int> widths;
    for (int c = 0; c < 5; ++c) widths << child<QTreeView>(w, "detailsView")->header()->sectionSize(c);
    return widths;
}

// Needs the running application, so call it from test functions and not from static initialisers.
QSize screen() { return QGuiApplication::primaryScreen()->geometry().size(); }

}  // namespace

// The tests write a settings file, build a MainWindow on it and check either the window's state or
// the file it leaves. Where the file matters, the window sits in an inner block, because it must
// be destroyed before the file is read.
class WindowPreferencesTest : public QObject {
    Q_OBJECT

private:
    // Shared by the tests and installed as the dialog provider for as long as the test object
    // lives, so no real dialog can block a run.
    FakeDialogs dialogs;

private slots:
    void init() { dialogs.clear(); }
    // Runs after each test and each data row. It fails when a dialog opened without a queued
    // answer or when a queued answer was left over.
    void cleanup() { verifyDialogsSettled(dialogs); }

    void load_data();
    void load();
    void keysWrittenInOrder();
    void maximizedKeepsRestoredRectangle();
    void unknownViewAndHiddenBarsWrittenBack();
    void readOnlySettingsFileIsWritten();
    void missingFolderWritesNothing();
};

// Each row pairs settings lines with the state expected after loading. viewStyle is the stored
// number, while checkedView is the button that shows as pressed; they differ for numbers that name
// no view.
void WindowPreferencesTest::load_data() {
    const QSize s = screen();
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<bool>("maximized");
    QTest::addColumn<QList<int>>("columns");
    QTest::addColumn<int>("viewStyle");
    QTest::addColumn<int>("checkedView");
    QTest::addColumn<bool>("toolbar");
    QTest::addColumn<bool>("statusBar");
    const QList<int> defaults{120, 200, 100, 200, 250};
    // The default size is 544 x 336 in the middle of the screen. On a 1920 x 1080 screen that is
    // left (1920 - 544) / 2 = 688 and top (1080 - 336) / 2 = 372.
    const QRect centred((s.width() - 544) / 2, (s.height() - 336) / 2, 544, 336);

    QTest::newRow("empty section") << QStringList{} << centred << false << defaults << 0 << 0 << true << true;
    // The centring uses the stored width, not the default: on a screen 1920 wide, (1920 - 545) / 2
    // gives 687.
    QTest::newRow("stored width centres itself")
        << QStringList{"Width=545"} << QRect((s.width() - 545) / 2, (s.height() - 336) / 2, 545, 336) << false
        << defaults << 0 << 0 << true << true;
    // Numbers may be hexadecimal with "$" or "0x": $14 is 20 and 0x258 is 600.
    QTest::newRow("all keys")
        << QStringList{"Left=10", "Top=$14", "Width=0x258", "Height=400", "Maximized=0", "00=50", "01=60", "02=70",
                       "03=80", "04=90", "IconsView=3", "ShowToolbar=0", "ShowStatusBar=0"}
        << QRect(10, 20, 600, 400) << false << QList<int>{50, 60, 70, 80, 90} << 3 << 3 << false << false;
    // A value has to be a whole number from end to end, so "12px" is not read as 12. "no" and
    // "false" are not numbers either, and both bars keep their default of shown.
    QTest::newRow("malformed values give defaults")
        << QStringList{"Left=abc", "Top=", "Width=12px", "Height=1.5", "Maximized=yes", "00=wide", "IconsView=x",
                       "ShowToolbar=no", "ShowStatusBar=false"}
        << centred << false << defaults << 0 << 0 << true << true;
    // Any test for exactly 1 would fail here. The restored rectangle still has the default size
    // and place.
    QTest::newRow("maximized 2 is true") << QStringList{"Maximized=2"} << centred << true << defaults << 0 << 0
                                         << true << true;
    QTest::newRow("off-screen position kept")
        << QStringList{"Left=-3000", "Top=5000", "Width=300", "Height=200"} << QRect(-3000, 5000, 300, 200) << false
        << defaults << 0 << 0 << true << true;
    // The size is held to twice the screen, 3840 x 2160 on a 1920 x 1080 one. There is no Top
    // line, so the top is centred from the stored height, before that is held: (1080 - 2147483647)
    // / 2 is far below the limit and ends at -16777215.
    QTest::newRow("huge size is held to the desktop")
        << QStringList{"Width=99999999", "Height=2147483647", "Left=2147483647"}
        << QRect(16777215, -16777215, 2 * std::max(s.width(), 544), 2 * std::max(s.height(), 336))
        << false << defaults << 0 << 0 << true << true;
    QTest::newRow("small view") << QStringList{"IconsView=1"} << centred << false << defaults << 1 << 1 << true << true;
    // The large view is shown, but the number 7 is kept so that it can be written back unchanged
    // at exit.
    QTest::newRow("unknown view stays large")
        << QStringList{"IconsView=7"} << centred << false << defaults << 7 << 0 << true << true;
    QTest::newRow("negative view") << QStringList{"IconsView=-1"} << centred << false << defaults << -1 << 0 << true
                                   << true;
    // Both -5 and 0 give a width of 0; the columns without a key keep their defaults.
    QTest::newRow("negative column widths") << QStringList{"00=-5", "01=0"} << centred << false
                                            << QList<int>{0, 0, 100, 200, 250} << 0 << 0 << true << true;
}

void WindowPreferencesTest::load() {
    QFETCH(QStringList, lines);
    QFETCH(QRect, geometry);
    QFETCH(bool, maximized);
    QFETCH(QList<int>, columns);
    QFETCH(int, viewStyle);
    QFETCH(int, checkedView);
    QFETCH(bool, toolbar);
    QFETCH(bool, statusBar);

    TestFolder folder;
    folder.writeSettings(lines);
    MainWindow window(folder.locations());
    // The settings are already applied by the constructor, so these checks come before show().
    QCOMPARE(window.isMaximized(), maximized);
    QCOMPARE(window.restoredGeometry(), geometry);
    QCOMPARE(columnWidths(window), columns);
    QCOMPARE(window.entryList().viewStyle(), viewStyle);
    // Looks at all four buttons, so a second pressed one fails as well.
    for (int i = 0; i < 4; ++i) QCOMPARE(child<ToolBarArea>(window, "toolBarArea")->viewButton(i)->isChecked(), i == checkedView);
    QCOMPARE(child<QAction>(window, "showToolBarAction")->isChecked(), toolbar);
    QCOMPARE(child<QAction>(window, "showStatusBarAction")->isChecked(), statusBar);
    window.show();
    // A child widget counts as visible only once its window is shown, so the bars themselves are
    // checked after this point.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(child<ToolBarArea>(window, "toolBarArea")->isVisible(), toolbar);
    QCOMPARE(child<QStatusBar>(window, "statusBarWidget")->isVisible(), statusBar);
}

void WindowPreferencesTest::keysWrittenInOrder() {
    TestFolder folder;
    // Some keys are left out on purpose, to see both replaced and newly added lines in the result.
    folder.writeSettings({"; kept comment", "Left=1", "Top=2", "Width=500", "Height=300", "00=33", "03=44"});
    {
        MainWindow window(folder.locations());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The file has no IconsView and the default is 0, so the 2 expected below can only come
        // from this key.
        TYPE_KEY(&window, Qt::Key_F11);
    }
    const QByteArray ini = folder.readRaw("Quorvane.ini");
    QVERIFY(ini.contains("; kept comment\r\n"));
    const char* keys[] = {"Left", "Top", "Width", "Height", "Maximized", "00", "01", "02", "03", "04",
                          "IconsView", "ShowToolbar", "ShowStatusBar"};
    // Paired with keys by position. 33 and 44 are the stored widths, 200, 100 and 250 the defaults
    // of columns 01, 02 and 04, and the rest is the stored rectangle, not maximized, view 2 and
    // both bars shown.
    const QStringList expected{"1", "2", "500", "300", "0", "33", "200", "100", "44", "250", "2", "1", "1"};
    QStringList actual;
    for (const char* key : keys) actual << value(ini, key);
    QCOMPARE(actual, expected);
    // Keys that were missing are added after the last line of the section, in the order written.
    QVERIFY(ini.indexOf("Maximized=") < ini.indexOf("01=") && ini.indexOf("01=") < ini.indexOf("ShowStatusBar="));
}

void WindowPreferencesTest::maximizedKeepsRestoredRectangle() {
    TestFolder folder;
    folder.writeSettings({"Left=30", "Top=40", "Width=520", "Height=310"});
    {
        MainWindow window(folder.locations());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.showMaximized();
        // The window system may change the state a little later, so this retries instead of
        // checking once.
        QTRY_VERIFY(window.isMaximized());
    }
    QByteArray ini = folder.readRaw("Quorvane.ini");
    QCOMPARE(value(ini, "Maximized"), QStringLiteral("1"));
    // The rectangle from before maximizing must be written. With the maximized size in its place,
    // the next start would have nothing to restore to.
    QCOMPARE((QStringList{value(ini, "Left"), value(ini, "Top"), value(ini, "Width"), value(ini, "Height")}),
             (QStringList{"30", "40", "520", "310"}));

    // Reads what the first window wrote, so it has to come after the block. Being declared after
    // folder, it is also destroyed first and can still write its settings there.
    MainWindow again(folder.locations());
    QVERIFY(again.isMaximized());
    QCOMPARE(again.restoredGeometry(), QRect(30, 40, 520, 310));
}

void WindowPreferencesTest::unknownViewAndHiddenBarsWrittenBack() {
    TestFolder folder;
    folder.writeSettings({"IconsView=7", "ShowToolbar=0", "ShowStatusBar=0", "01=333"});
    { MainWindow window(folder.locations()); }
    // The window was never shown, so the bars were not visible on screen in any case. The zeros
    // must come from the stored choice, and 7 must not have turned into the 0 of the view in use.
    const QByteArray ini = folder.readRaw("Quorvane.ini");
    QCOMPARE(value(ini, "IconsView"), QStringLiteral("7"));
    QCOMPARE(value(ini, "ShowToolbar"), QStringLiteral("0"));
    QCOMPARE(value(ini, "ShowStatusBar"), QStringLiteral("0"));
    QCOMPARE(value(ini, "01"), QStringLiteral("333"));
}

void WindowPreferencesTest::readOnlySettingsFileIsWritten() {
    TestFolder folder;
    folder.writeSettings({"IconsView=2"});
    // Takes away the write permission, so saving works only if the window gives it back first.
    QFile::setPermissions(folder.path("Quorvane.ini"), QFile::ReadOwner | QFile::ReadGroup);
    {
        MainWindow window(folder.locations());
        TRIGGER_ACTION(window, "detailsAction");
    }
    // Checked apart from the value, since an account with full rights could write the file without
    // touching its permissions.
    QVERIFY(QFile::permissions(folder.path("Quorvane.ini")) & QFile::WriteOwner);
    QCOMPARE(value(folder.readRaw("Quorvane.ini"), "IconsView"), QStringLiteral("3"));
}

void WindowPreferencesTest::missingFolderWritesNothing() {
    TestFolder folder;
    FileLocations locations = folder.locations();
    // Only the settings file is moved; the other locations still point into the test folder.
    locations.settingsFile = folder.bytes("no/such/folder/Quorvane.ini");
    // Must be queued before the window is built, because the message opens while it lives and an
    // unanswered one fails the test.
    dialogs.queueMessage(QMessageBox::Ok);  // no DOSBox folder without a settings file
    { MainWindow window(locations); }
    QVERIFY(!QFile::exists(QString::fromStdString(locations.settingsFile)));
}

QTEST_MAIN(WindowPreferencesTest)
#include "WindowPreferencesTest.moc"
