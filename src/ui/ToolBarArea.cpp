/*
 * Builds a strip with a row of command buttons and a text field, and paints the strip's edges
 * itself. The constructor makes the widgets once, from the actions it is handed, and gives the
 * tool bar a style that leaves out its own frame and background, so that the lines of paintEvent
 * are the edges seen. The text field can be moved to another parent for a while. No flag records
 * this: the field's parent widget tells where it is, and both the test for it and the way back
 * rely on that.
 */
#include "ui/ToolBarArea.h"

#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QToolBar>
#include <QToolButton>

#include "ui/MainActions.h"

namespace {

// The tool bar drawn flat inside the cool bar, which draws the edges: no frame, no panel, no
// margin and no spacing between the buttons. A style of its own (the buttons keep the
// application's), lighter to make and to paint with than a style sheet.
class FlatToolBarStyle final : public QProxyStyle {
public:
    // A fresh instance of the application's style is made by name, because QProxyStyle takes
    // ownership of its base: handed QApplication::style() itself, it would delete the style the
    // whole application uses.
    FlatToolBarStyle() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        // These three metrics are what would keep the buttons off the tool bar's edge and apart
        // from each other; the rest come from the base style.
        if (metric == PM_ToolBarFrameWidth || metric == PM_ToolBarItemMargin || metric == PM_ToolBarItemSpacing)
            return 0;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        if (element != PE_PanelToolBar) QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        if (element != CE_ToolBar) QProxyStyle::drawControl(element, option, painter, widget);
    }
};

}  // namespace

ToolBarArea::ToolBarArea(const MainActions& actions, QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("toolBarArea"));
    setMinimumHeight(22);
    layout_ = new QHBoxLayout(this);
    // The two pixels at top and bottom keep the children off the two rows that paintEvent draws
    // along each of those edges.
    layout_->setContentsMargins(2, 2, 2, 2);
    layout_->setSpacing(0);

    toolBar_ = new QToolBar(this);
    toolBar_->setObjectName(QStringLiteral("toolBar"));
    toolBar_->setIconSize(QSize(16, 16));
    toolBar_->setToolButtonStyle(Qt::ToolButtonIconOnly);
    toolBar_->setMovable(false);
    toolBar_->setFloatable(false);
    toolBar_->setContextMenuPolicy(Qt::NoContextMenu);
    auto* flat = new FlatToolBarStyle();
    // QWidget::setStyle does not take ownership, so the tool bar is made the style's parent and
    // deletes it with itself.
    flat->setParent(toolBar_);
    toolBar_->setStyle(flat);
    auto addButton = [this](QAction* action, const char* name) {
        toolBar_->addAction(action);
        // The tool bar makes the button itself when the action is added, so it is fetched back to
        // be named and sized. The cast is used unchecked: only plain actions may be passed, not a
        // QWidgetAction with a widget of another kind.
        auto* button = qobject_cast<QToolButton*>(toolBar_->widgetForAction(action));
        button->setObjectName(QString::fromLatin1(name));
        button->setFixedSize(23, 22);
        button->setAutoRaise(true);
        return button;
    };
    auto addSeparator = [this](const char* name) {
        // A plain widget of fixed size takes the place of a tool bar separator, so the gap is 8
        // pixels wide whatever the style.
        auto* gap = new QWidget(toolBar_);
        gap->setObjectName(QString::fromLatin1(name));
        gap->setFixedSize(8, 22);
        toolBar_->addWidget(gap);
    };
    addButton(actions.addEntryAction, "addEntryButton");
    addButton(actions.editEntryAction, "editEntryButton");
    addButton(actions.deleteEntryAction, "deleteEntryButton");
    addSeparator("toolBarSeparator1");
    addButton(actions.runAction, "runButton");
    addSeparator("toolBarSeparator2");
    // The order here is the index that viewButton() takes: 0 large icons, 1 small icons, 2 list, 3
    // details.
    viewButtons_[0] = addButton(actions.largeIconsAction, "largeIconsButton");
    viewButtons_[1] = addButton(actions.smallIconsAction, "smallIconsButton");
    viewButtons_[2] = addButton(actions.listAction, "listButton");
    viewButtons_[3] = addButton(actions.detailsAction, "detailsButton");
    layout_->addWidget(toolBar_);
    // The stretch takes up spare width between buttons and field. It stays in the layout when the
    // field is away, so a field appended again later lands at the right end.
    layout_->addStretch(1);

    filterEdit_ = new QLineEdit(this);
    filterEdit_->setObjectName(QStringLiteral("filterEdit"));
    filterEdit_->setPlaceholderText(tr("Filter (Ctrl+F)"));
    filterEdit_->setClearButtonEnabled(true);
    filterEdit_->setToolTip(actions.filterAction->toolTip());
    filterEdit_->setStatusTip(actions.filterAction->statusTip());
    filterEdit_->setMaximumWidth(220);
    filterEdit_->setMinimumWidth(100);
    // Reached with Ctrl+F or a click; never by itself, nor by Tab.
    filterEdit_->setFocusPolicy(Qt::ClickFocus);
    layout_->addWidget(filterEdit_);
}

QToolButton* ToolBarArea::viewButton(int style) const {
    // Both bounds are checked before the cast, as a negative style would turn into a huge index;
    // the 4 must match the size of viewButtons_.
    return style >= 0 && style < 4 ? viewButtons_[static_cast<std::size_t>(style)] : nullptr;
}

void ToolBarArea::takeBackFilterField() {
    // A field already here is left alone; otherwise adding it to the layout makes this strip its
    // parent again. Changing a widget's parent hides it, hence the explicit show().
    if (holdsFilterField()) return;
    layout_->addWidget(filterEdit_);
    filterEdit_->show();
}

bool ToolBarArea::holdsFilterField() const { return filterEdit_->parentWidget() == this; }

// The cool bar: edge lines at its top and bottom.
void ToolBarArea::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    QPainter painter(this);
    const QRect r = rect();
    painter.setPen(palette().color(QPalette::Mid));
    // Each edge is a dark row with a light one below it, which looks engraved. At a height of 26,
    // bottom() is 25, so the dark rows are 0 and 24 and the light ones 1 and 25.
    painter.drawLine(r.left(), r.top(), r.right(), r.top());
    painter.drawLine(r.left(), r.bottom() - 1, r.right(), r.bottom() - 1);
    painter.setPen(palette().color(QPalette::Light));
    painter.drawLine(r.left(), r.top() + 1, r.right(), r.top() + 1);
    painter.drawLine(r.left(), r.bottom(), r.right(), r.bottom());
}
