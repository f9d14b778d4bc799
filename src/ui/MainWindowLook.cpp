// What the main window looks like: its preferences in the settings file (place and size, the
// list's columns and view style, the bars, the Pictures pane) and the commands that change them.
#include "ui/MainWindow.h"

#include <QAction>
#include <QGuiApplication>
#include <QEvent>
#include <QHeaderView>
#include <QScreen>
#include <QSplitter>
#include <QStatusBar>
#include <QToolButton>
#include <QTreeView>
#include <algorithm>
#include <cstdint>

#include "core/FileIO.h"
#include "core/FileLocations.h"
#include "core/EntryFolder.h"
#include "core/IniFile.h"
#include "ui/EntryList.h"
#include "ui/EntryListView.h"
#include "ui/LibraryColumns.h"
#include "ui/LibraryColumns.h"
#include "ui/LibraryStore.h"
#include "ui/MainActions.h"
#include "ui/PicturesSide.h"
#include "ui/ToolBarArea.h"
#include "ui/UiText.h"

namespace {

const char* const PreferencesSection = "Preferences";
constexpr int DefaultColumnWidths[EntryColumnCount] = {120, 200, 100, 200, 250};
// The columns' widths by their number: "00" to "04" the catalog's, "05" to "14" the library's.
std::string columnWidthKey(int column) {
    return {static_cast<char>('0' + column / 10), static_cast<char>('0' + column % 10)};
}
int defaultColumnWidth(int column) {
    return column < EntryColumnCount ? DefaultColumnWidths[column] : libraryColumnDefaultWidth(column);
}
// Qt's own limit for a widget's size and position.
constexpr std::int64_t GeometryLimit = 16777215;

// Wayland gives a window no say over, and no knowledge of, its place on the screen.
bool platformReportsWindowPosition() {
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"), Qt::CaseInsensitive);
}

int clampInt(std::int64_t value, std::int64_t low, std::int64_t high) {
    return static_cast<int>(std::clamp(value, low, high));
}

}  // namespace

void MainWindow::loadWindowPreferences() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize screenSize = screen ? screen->geometry().size() : QSize(DefaultWidth, DefaultHeight);
    const QSize desktop = screen ? screen->virtualSize().expandedTo(screenSize) : screenSize;

    auto place = [&](std::int64_t left, std::int64_t top, std::int64_t width, std::int64_t height) {
        // Sizes are held below twice the desktop (the system limits a window's size too, and a
        // huge stored value must not make a huge window buffer); positions are handed over
        // unchanged within Qt's coordinate range. The position is the frame's, as pos() reports
        // it, so that a saved place comes back to the same place.
        const int w = clampInt(width, 1, 2 * std::max(desktop.width(), DefaultWidth));
        const int h = clampInt(height, 1, 2 * std::max(desktop.height(), DefaultHeight));
        resize(w, h);
        move(clampInt(left, -GeometryLimit, GeometryLimit), clampInt(top, -GeometryLimit, GeometryLimit));
        restored_ = QRect(pos(), size());
    };

    if (!FileExists(locations_.settingsFile)) {
        place((screenSize.width() - DefaultWidth) / 2, (screenSize.height() - DefaultHeight) / 2, DefaultWidth,
              DefaultHeight);
        return;
    }

    const IniFile ini(locations_.settingsFile);
    const std::int64_t width = ini.ReadInteger(PreferencesSection, "Width", DefaultWidth);
    const std::int64_t height = ini.ReadInteger(PreferencesSection, "Height", DefaultHeight);
    // The defaults centre the stored size, not the form's; computed wide so no value overflows.
    const std::int64_t defaultLeft = (screenSize.width() - width) / 2;
    const std::int64_t defaultTop = (screenSize.height() - height) / 2;
    const std::int64_t left = ini.ReadInteger(PreferencesSection, "Left", clampInt(defaultLeft, INT32_MIN, INT32_MAX));
    const std::int64_t top = ini.ReadInteger(PreferencesSection, "Top", clampInt(defaultTop, INT32_MIN, INT32_MAX));
    place(left, top, width, height);

    if (ini.ReadBool(PreferencesSection, "Maximized", false)) setWindowState(windowState() | Qt::WindowMaximized);

    for (int c = 0; c < ListColumnCount; ++c)
        view_->list().setColumnWidth(c, ini.ReadInteger(PreferencesSection, columnWidthKey(c), defaultColumnWidth(c)));
    const std::string libraryColumns = ini.ReadString(PreferencesSection, "LibraryColumns", "-");
    libraryColumnsKeys_ = libraryColumns != "-";
    if (libraryColumnsKeys_) view_->list().showLibraryColumns(libraryColumnsFromText(libraryColumns));

    const int viewStyle = ini.ReadInteger(PreferencesSection, "IconsView", 0);
    QAction* const views[] = {actions_->largeIconsAction, actions_->smallIconsAction, actions_->listAction, actions_->detailsAction};
    view_->list().keepViewStyle(viewStyle);
    if (viewStyle >= 0 && viewStyle <= 3) {
        view_->list().keepViewStyle(0);
        views[viewStyle]->trigger();
    }

    if (!ini.ReadBool(PreferencesSection, "ShowToolbar", true)) actions_->showToolBarAction->trigger();
    if (!ini.ReadBool(PreferencesSection, "ShowStatusBar", true)) actions_->showStatusBarAction->trigger();

    pictures_->setKeepsKeys(ini.ReadString(PreferencesSection, "PicturesPane", "-") != "-");
    pictures_->setWidth(
        clampInt(ini.ReadInteger(PreferencesSection, "PicturesWidth", PicturesSide::DefaultWidth), 40, 10000));
    if (ini.ReadBool(PreferencesSection, "PicturesPane", false)) actions_->showPicturesAction->trigger();
}

void MainWindow::saveWindowPreferences() {
    IniFile ini(locations_.settingsFile);
    const QRect normal = restoredGeometry();
    const EntryListView& list = view_->list();

    // The first failing write ends the save; what was written before it stays. Where the window
    // system never tells a window where it is (Wayland), the stored place is kept as it is.
    if (platformReportsWindowPosition()) {
        if (!ini.WriteInteger(PreferencesSection, "Left", normal.left())) return;
        if (!ini.WriteInteger(PreferencesSection, "Top", normal.top())) return;
    }
    if (!ini.WriteInteger(PreferencesSection, "Width", normal.width())) return;
    if (!ini.WriteInteger(PreferencesSection, "Height", normal.height())) return;
    if (!ini.WriteBool(PreferencesSection, "Maximized", isMaximized())) return;
    for (int c = 0; c < EntryColumnCount; ++c)
        if (!ini.WriteInteger(PreferencesSection, columnWidthKey(c), list.columnWidth(c))) return;
    if (!ini.WriteInteger(PreferencesSection, "IconsView", view_->list().viewStyle())) return;
    if (!ini.WriteBool(PreferencesSection, "ShowToolbar", actions_->showToolBarAction->isChecked())) return;
    if (!ini.WriteBool(PreferencesSection, "ShowStatusBar", actions_->showStatusBarAction->isChecked())) return;
    // The pane's keys appear once it has been shown, the library columns' once they were chosen:
    // a run without them leaves the file as it was.
    if (pictures_->keepsKeys()) {
        if (!ini.WriteBool(PreferencesSection, "PicturesPane", actions_->showPicturesAction->isChecked())) return;
        if (!ini.WriteInteger(PreferencesSection, "PicturesWidth", pictures_->width())) return;
    }
    if (!libraryColumnsKeys_) return;
    if (!ini.WriteString(PreferencesSection, "LibraryColumns", libraryColumnsText(list.shownLibraryColumns()))) return;
    for (int c = EntryColumnCount; c < ListColumnCount; ++c)
        if (!ini.WriteInteger(PreferencesSection, columnWidthKey(c), list.columnWidth(c))) return;
}

QRect MainWindow::restoredGeometry() const {
    if (!isMaximized() && !isMinimized() && !isFullScreen()) return QRect(pos(), size());
    return restored_;
}

// The restored rectangle is remembered while the window is in its normal state, so that a
// maximized window still knows where it goes back to.
void MainWindow::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    if (windowState() == Qt::WindowNoState) restored_ = QRect(pos(), size());
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    if (windowState() == Qt::WindowNoState) restored_ = QRect(pos(), size());
}

// ---- view styles, bars and the Pictures pane ------------------------------------------------

void MainWindow::switchViewStyle(QToolButton* button, QAction* menuItem, int index) {
    // The view buttons and menu items share the view actions, which form one radio group: the
    // check on the chosen one releases the button and clears the mark of the previous view.
    menuItem->setChecked(true);
    if (button) button->setChecked(true);
    view_->list().setViewStyle(index);
}

void MainWindow::showLargeIcons() { switchViewStyle(toolBarArea_->viewButton(0), actions_->largeIconsAction, 0); }
void MainWindow::showSmallIcons() { switchViewStyle(toolBarArea_->viewButton(1), actions_->smallIconsAction, 1); }
void MainWindow::showList() { switchViewStyle(toolBarArea_->viewButton(2), actions_->listAction, 2); }
void MainWindow::showDetails() { switchViewStyle(toolBarArea_->viewButton(3), actions_->detailsAction, 3); }

void MainWindow::toggleToolBar() {
    const bool shown = actions_->showToolBarAction->isChecked();
    toolBarArea_->setVisible(shown);
    filter_->followToolBar(shown);  // the filter field goes with the tool bar
}

void MainWindow::toggleStatusBar() { statusBarWidget_->setVisible(actions_->showStatusBarAction->isChecked()); }

void MainWindow::hideToolBar() { actions_->showToolBarAction->trigger(); }


PicturesPane& MainWindow::picturesPane() { return pictures_->pane(); }

void MainWindow::togglePictures() {
    pictures_->setShown(actions_->showPicturesAction->isChecked());
    updatePictures();
}

void MainWindow::updatePictures() { pictures_->showItem(view_->list().selectedItemTexts()); }
