#include "ui/GroupTabBar.h"

#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMouseEvent>
#include <cstdlib>

GroupTabBar::GroupTabBar(QWidget* parent) : QTabBar(parent) {
    setMovable(false);
    setExpanding(false);
    setUsesScrollButtons(true);
    setDocumentMode(false);
    // The tab bar takes the drag itself (so that it does not fall through to the window) and
    // then refuses it.
    setAcceptDrops(true);
}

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
