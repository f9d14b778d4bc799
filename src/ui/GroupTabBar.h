// The group tabs: a strip of our own, one tab a group, that the user works with the mouse, the keys
// or the wheel.
//
// It is painted with the current style as a tab bar is, its captions as plain text. Changes made
// by the program are quiet: only a user's choice of tab is signalled (groupChosen). The current
// tab can be dragged onto another (tabDropped). Which tabs show and where is GroupTabLayout's
// (captions measured only for the tabs laid out for painting, once each; scrolling keeps the
// index of the first shown tab, so nothing ever walks all the tabs); what assistive programs see
// is GroupTabsAccessible's.
#pragma once

#include <QPoint>
#include <QRect>
#include <QString>
#include <QWidget>

#include <optional>
#include <string>
#include <vector>

#include "ui/GroupTabLayout.h"

class QStyleOptionTab;
class QToolButton;

class GroupTabBar final : public QWidget {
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

    int count() const { return layout_.count(); }
    int currentIndex() const { return current_; }
    // Makes a tab current as a user's choice does (groupChosen follows); an invalid index is ignored.
    void setCurrentIndex(int index);
    // A tab's place in the strip; an empty rectangle for a tab scrolled out of sight.
    QRect tabRect(int index) const;
    // The tab shown at a point of the strip, -1 for none.
    int tabAt(const QPoint& pos) const;
    // The first tab shown at the left end of the strip.
    int firstShownTab() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // The current tab was dropped onto the tab `to`.
    void tabDropped(int from, int to);
    // A tab became current other than through the calls above (a click, a key, a test).
    void groupChosen(int index);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    // Files dragged from other programs are refused over the tabs, with the no-drop cursor; the
    // rest of the window takes them.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    const QString& caption(int index) const { return layout_.caption(index); }
    // The width and the height of a tab, as the style measures a tab bar's.
    int tabWidth(const QString& text) const;
    int tabHeight() const;
    void forgetMeasures();
    void initTabOption(QStyleOptionTab* option, int index) const;
    QRect scrollButtonRect(bool left) const;

    // The shown tabs and the scroll buttons follow the tabs, the size and the current tab.
    void invalidate(bool showCurrent);
    void ensureLayout() const;
    void layoutTabs();
    void scrollBy(int tabs);
    void moveCurrent(int step);
    void setCurrent(int index, bool quiet);
    void describeCurrent();
    void setHover(int index);
    void endDrag();

    GroupTabLayout layout_;  // the tabs and the layout, made when first needed after a change
    int current_ = -1;
    int hover_ = -1;
    int pressed_ = -1;
    QPoint wheelAngle_;

    mutable int tabHeight_ = -1;
    QToolButton* leftButton_ = nullptr;
    QToolButton* rightButton_ = nullptr;

    bool pending_ = false;
    bool dragging_ = false;
    QPoint pressPos_;
};
