// The framed strip under the menu bar: the tool bar's buttons for the entry, run and view-style
// commands on the left, the filter field on the right.
#pragma once

#include <QFrame>

#include <array>

class MainActions;
class QBoxLayout;
class QLineEdit;
class QToolBar;
class QToolButton;

class ToolBarArea final : public QFrame {
    Q_OBJECT

public:
    ToolBarArea(const MainActions& actions, QWidget* parent);

    QToolBar* toolBar() const { return toolBar_; }
    QLineEdit* filterField() const { return filterEdit_; }
    // The button of a view style (0..3); null for any other index.
    QToolButton* viewButton(int style) const;
    // Puts the filter field back at the strip's right end (it may have been lent to a find bar).
    void takeBackFilterField();
    bool holdsFilterField() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QBoxLayout* layout_ = nullptr;
    QToolBar* toolBar_ = nullptr;
    QLineEdit* filterEdit_ = nullptr;
    std::array<QToolButton*, 4> viewButtons_{};
};
