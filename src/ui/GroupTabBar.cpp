#include "ui/GroupTabBar.h"

#include "shell/LocalText.h"

#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMouseEvent>
#include <algorithm>
#include <cstdlib>

GroupTabBar::GroupTabBar(QWidget* parent) : QTabBar(parent) {
    setMovable(false);
    setExpanding(false);
    setUsesScrollButtons(true);
    setDocumentMode(false);
    // The tab bar takes the drag itself (so that it does not fall through to the window) and
    // then refuses it.
    setAcceptDrops(true);
    connect(this, &QTabBar::currentChanged, this, [this](int index) {
        if (!quiet_ && index >= 0) emit groupChosen(index);
    });
}

namespace {

// Tab captions are plain text: an ampersand is no mnemonic.
QString tabCaption(const std::string& name) { return Local(name).replace(QLatin1Char('&'), QLatin1String("&&")); }

}  // namespace

void GroupTabBar::setGroups(const std::vector<std::string>& names) {
    const int current = currentIndex();
    const int wanted = static_cast<int>(names.size());
    quiet_ = true;
    while (count() > wanted) removeTab(count() - 1);
    for (int i = 0; i < count(); ++i) {
        const QString caption = tabCaption(names[static_cast<std::size_t>(i)]);
        if (tabText(i) != caption) setTabText(i, caption);
    }
    // The tab bar lays out all its tabs again at every insertion, but passes over hidden ones:
    // new tabs go in hidden and are shown together at the end, one layout for them all.
    const int first = count();
    for (int i = first; i < wanted; ++i) {
        const int at = addTab(tabCaption(names[static_cast<std::size_t>(i)]));
        if (at > 0) setTabVisible(at, false);
    }
    for (int i = std::max(first, 1); i < wanted; ++i) setTabVisible(i, true);
    if (current >= 0 && current < count()) setCurrentIndex(current);
    quiet_ = false;
}

void GroupTabBar::appendGroup(const std::string& name) {
    quiet_ = true;
    addTab(tabCaption(name));
    quiet_ = false;
}

void GroupTabBar::renameGroup(int index, const std::string& name) { setTabText(index, tabCaption(name)); }

void GroupTabBar::removeGroup(int index) {
    quiet_ = true;
    removeTab(index);
    quiet_ = false;
}

void GroupTabBar::setCurrentQuietly(int index) {
    quiet_ = true;
    setCurrentIndex(index);
    quiet_ = false;
}

QString GroupTabBar::groupName(int index) const { return tabText(index).replace(QLatin1String("&&"), QLatin1String("&")); }

void GroupTabBar::dragEnterEvent(QDragEnterEvent* event) { event->accept(); }

void GroupTabBar::dragMoveEvent(QDragMoveEvent* event) {
    event->setDropAction(Qt::IgnoreAction);
    event->ignore();
}

void GroupTabBar::dropEvent(QDropEvent* event) { event->ignore(); }

int GroupTabBar::dropTarget(const QPoint& pos) const {
    if (!rect().contains(pos)) return -1;
    const int tab = tabAt(pos);
    return tab >= 0 && tab != currentIndex() ? tab : -1;
}

void GroupTabBar::mousePressEvent(QMouseEvent* event) {
    // A left press makes the tab current (and refills the list) before a drag can begin.
    QTabBar::mousePressEvent(event);
    if (!pending_ && currentIndex() >= 0) {
        pending_ = true;
        dragging_ = false;
        pressPos_ = event->position().toPoint();
    }
}

void GroupTabBar::mouseMoveEvent(QMouseEvent* event) {
    QTabBar::mouseMoveEvent(event);
    if (!pending_) return;
    const QPoint pos = event->position().toPoint();
    if (!dragging_ && (std::abs(pos.x() - pressPos_.x()) >= DragThreshold || std::abs(pos.y() - pressPos_.y()) >= DragThreshold))
        dragging_ = true;
    if (dragging_) setCursor(dropTarget(pos) >= 0 ? Qt::DragMoveCursor : Qt::ForbiddenCursor);
}

void GroupTabBar::mouseReleaseEvent(QMouseEvent* event) {
    QTabBar::mouseReleaseEvent(event);
    if (!pending_ || event->buttons() != Qt::NoButton) return;
    const bool dropped = dragging_;
    const int from = currentIndex();
    const int to = dropTarget(event->position().toPoint());
    endDrag();
    if (dropped && from >= 0 && to >= 0) emit tabDropped(from, to);
}

void GroupTabBar::endDrag() {
    pending_ = false;
    dragging_ = false;
    unsetCursor();
}
