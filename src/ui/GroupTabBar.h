// The group tabs: one tab a group, captions shown as plain text, changes made by the program kept
// quiet (only a user's choice of tab is signalled), and a current tab that can be dragged onto another.
#pragma once

#include <QPoint>
#include <QTabBar>

#include <string>
#include <vector>

class GroupTabBar final : public QTabBar {
    Q_OBJECT

public:
    static constexpr int DragThreshold = 5;  // pixels the mouse moves before a drag starts

    explicit GroupTabBar(QWidget* parent = nullptr);
    bool dragging() const { return dragging_; }
    // The tab a drop at a point would move the current tab to; -1 when the drop is refused.
    int dropTarget(const QPoint& pos) const;

    // Tabs for these group names in order; the current tab stays where it still exists.
    void setGroups(const std::vector<std::string>& names);
    // Appends a tab; the current tab stays (the first tab becomes current).
    void appendGroup(const std::string& name);
    void renameGroup(int index, const std::string& name);
    void removeGroup(int index);
    void setCurrentQuietly(int index);
    // A tab's caption as shown (an ampersand is a plain character there).
    QString groupName(int index) const;

signals:
    // The current tab was dropped onto the tab `to`.
    void tabDropped(int from, int to);
    // A tab became current other than through the calls above (a click, a key, a test).
    void groupChosen(int index);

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

    bool quiet_ = false;  // set while the program itself changes the tabs
    bool pending_ = false;
    bool dragging_ = false;
    QPoint pressPos_;
};
