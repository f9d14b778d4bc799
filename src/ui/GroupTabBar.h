// The group tabs: a tab bar whose current tab can be dragged onto another tab.
#pragma once

#include <QPoint>
#include <QTabBar>

class GroupTabBar final : public QTabBar {
    Q_OBJECT

public:
    static constexpr int DragThreshold = 5;  // pixels the mouse moves before a drag starts

    explicit GroupTabBar(QWidget* parent = nullptr);
    bool dragging() const { return dragging_; }
    // The tab a drop at a point would move the current tab to; -1 when the drop is refused.
    int dropTarget(const QPoint& pos) const;

signals:
    // The current tab was dropped onto the tab `to`.
    void tabDropped(int from, int to);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    // Files dragged from other programs are refused over the tabs, with the no-drop cursor; the
    // rest of the window takes them.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void endDrag();

    bool pending_ = false;
    bool dragging_ = false;
    QPoint pressPos_;
};
