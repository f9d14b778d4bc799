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
#include "ui/PicturesPane.h"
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

// The entry's details and play history as the Pictures pane shows them under its pictures.
QString libraryLine(const LibraryEntry& entry) {
    QStringList details;
    for (const int column : {GenreColumn, YearColumn, DeveloperColumn, SeriesColumn})
        if (const QString text = libraryColumnText(entry, column); !text.isEmpty()) details.append(text);
    QString line = details.join(QStringLiteral(" \u00b7 "));
    if (entry.plays.timesPlayed > 0) {
        const QString played = entry.plays.timesPlayed == 1
                                   ? QStringLiteral("Played once")
                                   : QStringLiteral("Played %1 times").arg(entry.plays.timesPlayed);
        if (!line.isEmpty()) line += QLatin1Char('\n');
        line += played + QStringLiteral(", last ") + libraryColumnText(entry, LastPlayedColumn);
    }
    return line;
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

    picturesKeys_ = ini.ReadString(PreferencesSection, "PicturesPane", "-") != "-";
    picturesWidth_ = clampInt(ini.ReadInteger(PreferencesSection, "PicturesWidth", DefaultPicturesWidth), 40, 10000);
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
    if (picturesKeys_) {
        if (!ini.WriteBool(PreferencesSection, "PicturesPane", actions_->showPicturesAction->isChecked())) return;
        if (!ini.WriteInteger(PreferencesSection, "PicturesWidth", picturesWidth_)) return;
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


PicturesPane& MainWindow::picturesPane() {
    if (!pictures_) {
        pictures_ = new PicturesPane(picturesSplitter_);
        pictures_->hide();
        pictures_->installEventFilter(this);
        picturesSplitter_->addWidget(pictures_);
        picturesSplitter_->setStretchFactor(1, 0);
    }
    return *pictures_;
}

void MainWindow::togglePictures() {
    const bool shown = actions_->showPicturesAction->isChecked();
    if (shown) picturesKeys_ = true;
    if (!shown && !pictures_) return;  // never shown: nothing to hide
    picturesPane().setVisible(shown);
    if (!shown) {
        pictures_->showEntry({}, {});  // nothing read or watched while hidden
        return;
    }
    pictures_->setPreferredWidth(picturesWidth_);  // the splitter's first layout gives it this width
    const int total = picturesSplitter_->width() - picturesSplitter_->handleWidth();
    if (total > picturesWidth_) picturesSplitter_->setSizes({total - picturesWidth_, picturesWidth_});
    updatePictures();
}

void MainWindow::updatePictures() {
    if (!pictures_ || pictures_->isHidden()) return;
    const std::optional<ListItemTexts> item = view_->list().selectedItemTexts();
    if (!item) {
        pictures_->showEntry({}, {});
        return;
    }
    pictures_->showEntry(EntryFolderFor(locations_.catalogFile, item->caption, item->subItems[0]),
                         Local(item->caption));
    pictures_->setLibraryText(libraryLine(library_->entry(item->caption, item->subItems[0])));
}


bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == pictures_ && event->type() == QEvent::Resize && pictures_->isVisible())
        picturesWidth_ = pictures_->width();  // the user's width, kept when the pane is hidden
    return QMainWindow::eventFilter(watched, event);
}
