#include "ui/GroupTabBar.h"

#include "ui/GroupTabsAccessible.h"

#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFocusEvent>
#include <QHoverEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QRegion>
#include <QStyleOptionTab>
#include <QStyleOptionTabBarBase>
#include <QStylePainter>
#include <QTabBar>
#include <QToolButton>
#include <QWheelEvent>
#include <algorithm>
#include <cstdlib>

namespace {

// Captions are drawn as a tab bar's are, where an ampersand marks a mnemonic: doubled, it is a
// plain character.
QString escaped(const QString& caption) {
    QString text = caption;
    return text.replace(QLatin1Char('&'), QLatin1String("&&"));
}

}  // namespace

GroupTabBar::GroupTabBar(QWidget* parent) : QWidget(parent) {
    installGroupTabsAccessible();
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setAttribute(Qt::WA_Hover);
    // The strip takes the drag itself (so that it does not fall through to the window) and then
    // refuses it.
    setAcceptDrops(true);
    //: The name a screen reader gives the group tabs.
    setAccessibleName(tr("Groups"));
    const auto makeButton = [this](Qt::ArrowType arrow, int step) {
        auto* button = new QToolButton(this);
        button->setArrowType(arrow);
        button->setAutoRepeat(true);
        // Only the mouse uses them: the keys move between the tabs themselves.
        button->setFocusPolicy(Qt::NoFocus);
        button->hide();
        connect(button, &QToolButton::clicked, this, [this, step] { scrollBy(step); });
        return button;
    };
    leftButton_ = makeButton(Qt::LeftArrow, -1);
    leftButton_->setObjectName(QStringLiteral("scrollLeftButton"));
    rightButton_ = makeButton(Qt::RightArrow, 1);
    rightButton_->setObjectName(QStringLiteral("scrollRightButton"));
}

// ---- the tabs -------------------------------------------------------------------------------

void GroupTabBar::setGroups(const std::vector<std::string>& names) {
    layout_.setNames(names);
    if (count() == 0) current_ = -1;
    else current_ = std::clamp(current_, 0, count() - 1);
    if (hover_ >= count()) hover_ = -1;
    if (pressed_ >= count()) pressed_ = -1;
    invalidate(true);
    describeCurrent();
}

void GroupTabBar::appendGroup(const std::string& name) {
    layout_.append(name);
    if (current_ < 0) {
        current_ = 0;
        describeCurrent();
    }
    invalidate(true);
}

void GroupTabBar::renameGroup(int index, const std::string& name) {
    if (index < 0 || index >= count()) return;
    layout_.rename(index, name);
    if (index == current_) describeCurrent();
    invalidate(true);  // a longer caption may push the current tab out of sight
}

void GroupTabBar::removeGroup(int index) {
    if (index < 0 || index >= count()) return;
    layout_.remove(index);
    // As a tab bar does: the tab to the right of a removed current tab becomes current.
    if (count() == 0) current_ = -1;
    else if (index < current_ || current_ >= count()) --current_;
    hover_ = -1;
    pressed_ = -1;
    invalidate(true);
    describeCurrent();
}

void GroupTabBar::setCurrentQuietly(int index) { setCurrent(index, true); }

void GroupTabBar::setCurrentIndex(int index) { setCurrent(index, false); }

void GroupTabBar::setCurrent(int index, bool quiet) {
    if (index < 0 || index >= count() || index == current_) return;
    current_ = index;
    invalidate(true);
    describeCurrent();
    announceCurrentTab(this, index);
    if (!quiet) emit groupChosen(index);
}

void GroupTabBar::describeCurrent() {
    // What a screen reader says of the strip: the current group.
    setAccessibleDescription(current_ >= 0 ? caption(current_) : QString());
}

QString GroupTabBar::groupName(int index) const { return index >= 0 && index < count() ? caption(index) : QString(); }

// ---- measures -------------------------------------------------------------------------------

void GroupTabBar::initTabOption(QStyleOptionTab* option, int index) const {
    option->initFrom(this);
    option->state &= ~(QStyle::State_HasFocus | QStyle::State_MouseOver);
    option->row = 0;
    option->shape = QTabBar::RoundedNorth;
    option->documentMode = false;
    option->iconSize = QSize(style()->pixelMetric(QStyle::PM_TabBarIconSize, nullptr, this),
                             style()->pixelMetric(QStyle::PM_TabBarIconSize, nullptr, this));
    option->tabIndex = index;
    if (index < 0) return;
    const bool isCurrent = index == current_;
    if (index == pressed_) option->state |= QStyle::State_Sunken;
    if (isCurrent) option->state |= QStyle::State_Selected;
    if (isCurrent && hasFocus()) option->state |= QStyle::State_HasFocus;
    if (isActiveWindow()) option->state |= QStyle::State_Active;
    if (index == hover_ && !dragging_) option->state |= QStyle::State_MouseOver;
    if (index > 0 && index - 1 == current_)
        option->selectedPosition = QStyleOptionTab::PreviousIsSelected;
    else if (index + 1 < count() && index + 1 == current_)
        option->selectedPosition = QStyleOptionTab::NextIsSelected;
    else
        option->selectedPosition = QStyleOptionTab::NotAdjacent;
    const bool beginning = index == 0;
    const bool end = index == count() - 1;
    option->position = beginning && end ? QStyleOptionTab::OnlyOneTab
                       : beginning      ? QStyleOptionTab::Beginning
                       : end            ? QStyleOptionTab::End
                                        : QStyleOptionTab::Middle;
    option->text = escaped(caption(index));
}

int GroupTabBar::tabWidth(const QString& text) const {
    // The measure a tab bar takes for a caption: the text and the style's spacing around it.
    QStyleOptionTab option;
    initTabOption(&option, -1);
    option.text = escaped(text);
    const int hframe = style()->pixelMetric(QStyle::PM_TabBarTabHSpace, &option, this);
    const int vframe = style()->pixelMetric(QStyle::PM_TabBarTabVSpace, &option, this);
    const QFontMetrics metrics = fontMetrics();
    const QSize contents(metrics.size(Qt::TextShowMnemonic, option.text).width() + hframe, metrics.height() + vframe);
    return style()->sizeFromContents(QStyle::CT_TabBarTab, &option, contents, this).width();
}

int GroupTabBar::tabHeight() const {
    if (tabHeight_ >= 0) return tabHeight_;
    // Every caption is one line of the same font: the height does not depend on the text.
    QStyleOptionTab option;
    initTabOption(&option, -1);
    const int hframe = style()->pixelMetric(QStyle::PM_TabBarTabHSpace, &option, this);
    const int vframe = style()->pixelMetric(QStyle::PM_TabBarTabVSpace, &option, this);
    const QSize contents(hframe, fontMetrics().height() + vframe);
    tabHeight_ = style()->sizeFromContents(QStyle::CT_TabBarTab, &option, contents, this).height();
    return tabHeight_;
}

void GroupTabBar::forgetMeasures() {
    layout_.forgetWidths();
    tabHeight_ = -1;
    updateGeometry();
    invalidate(true);
}

QSize GroupTabBar::sizeHint() const { return QSize(minimumSizeHint().width(), tabHeight()); }

QSize GroupTabBar::minimumSizeHint() const { return QSize(rightButton_->sizeHint().width() * 2 + 75, tabHeight()); }

QRect GroupTabBar::scrollButtonRect(bool left) const {
    QStyleOption option;
    option.initFrom(this);
    QRect r = style()->subElementRect(left ? QStyle::SE_TabBarScrollLeftButton : QStyle::SE_TabBarScrollRightButton, &option, this);
    const int buttonWidth = style()->pixelMetric(QStyle::PM_TabBarScrollButtonWidth, &option, this);
    if (left) r.setWidth(buttonWidth);
    else r.setLeft(r.right() + 1 - buttonWidth);
    return r;
}

// ---- layout ---------------------------------------------------------------------------------

void GroupTabBar::invalidate(bool showCurrent) {
    layout_.invalidate(showCurrent);
    update();
}

void GroupTabBar::ensureLayout() const {
    if (layout_.dirty()) const_cast<GroupTabBar*>(this)->layoutTabs();
}

void GroupTabBar::layoutTabs() {
    if (count() == 0) {
        layout_.layOutNone();
        leftButton_->hide();
        rightButton_->hide();
        return;
    }
    const auto measure = [this](const QString& text) { return tabWidth(text); };
    if (layout_.layOut(width(), scrollButtonRect(true).left(), tabHeight(), current_, measure)) {
        leftButton_->hide();
        rightButton_->hide();
    } else {
        leftButton_->setGeometry(scrollButtonRect(true));
        rightButton_->setGeometry(scrollButtonRect(false));
        leftButton_->setEnabled(layout_.first() > 0);
        rightButton_->setEnabled(layout_.hidesTabsAtRight());
        leftButton_->show();
        rightButton_->show();
    }
}

int GroupTabBar::firstShownTab() const {
    ensureLayout();
    return layout_.first();
}

QRect GroupTabBar::tabRect(int index) const {
    ensureLayout();
    return layout_.tabRect(index);
}

int GroupTabBar::tabAt(const QPoint& pos) const {
    ensureLayout();
    return layout_.tabAt(pos);
}

void GroupTabBar::scrollBy(int tabs) {
    ensureLayout();
    if (!layout_.scrollBy(tabs)) return;
    setHover(-1);
    invalidate(false);
}

// ---- painting -------------------------------------------------------------------------------

void GroupTabBar::paintEvent(QPaintEvent*) {
    ensureLayout();
    QStylePainter painter(this);

    QStyleOptionTabBarBase base;
    base.initFrom(this);
    base.shape = QTabBar::RoundedNorth;
    base.documentMode = false;
    QStyleOptionTab overlapOption;
    overlapOption.shape = QTabBar::RoundedNorth;
    const int overlap = style()->pixelMetric(QStyle::PM_TabBarBaseOverlap, &overlapOption, this);
    if (parentWidget() && overlap > 0) base.rect = QRect(0, height() - overlap, width(), overlap);
    const std::vector<QRect>& shown = layout_.shown();
    for (const QRect& r : shown) base.tabBarRect |= r;
    base.selectedTabRect = tabRect(current_);
    painter.drawPrimitive(QStyle::PE_FrameTabBarBase, base);

    // Tabs do not shine through the scroll buttons.
    if (leftButton_->isVisible() || rightButton_->isVisible())
        painter.setClipRegion(QRegion(rect()) - QRegion(scrollButtonRect(true)) - QRegion(scrollButtonRect(false)));

    int cutRight = -1;
    QStyleOptionTab cutOption;
    for (std::size_t k = 0; k < shown.size(); ++k) {
        const int index = layout_.first() + static_cast<int>(k);
        QStyleOptionTab option;
        initTabOption(&option, index);
        option.rect = shown[k];
        const Qt::TextElideMode elide = static_cast<Qt::TextElideMode>(style()->styleHint(QStyle::SH_TabBar_ElideMode, &option, this));
        if (elide != Qt::ElideNone) {
            const QRect textRect = style()->subElementRect(QStyle::SE_TabBarTabText, &option, this);
            option.text = fontMetrics().elidedText(option.text, elide, textRect.width(), Qt::TextShowMnemonic);
        }
        if (option.rect.right() >= layout_.tabsRight()) {
            cutRight = index;
            cutOption = option;
        }
        if (index == current_) continue;  // drawn last, over its neighbours
        painter.drawControl(QStyle::CE_TabBarTab, option);
    }
    const QRect currentRect = tabRect(current_);
    if (currentRect.isValid()) {
        QStyleOptionTab option;
        initTabOption(&option, current_);
        option.rect = currentRect;
        painter.drawControl(QStyle::CE_TabBarTab, option);
    }
    if (rightButton_->isVisible() && cutRight >= 0) {
        cutOption.rect = rect();
        cutOption.rect = style()->subElementRect(QStyle::SE_TabBarTearIndicatorRight, &cutOption, this);
        painter.drawPrimitive(QStyle::PE_IndicatorTabTearRight, cutOption);
    }
}

// ---- events ---------------------------------------------------------------------------------

bool GroupTabBar::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::HoverEnter:
    case QEvent::HoverMove:
        setHover(tabAt(static_cast<QHoverEvent*>(event)->position().toPoint()));
        return true;
    case QEvent::HoverLeave:
        setHover(-1);
        return true;
    default:
        return QWidget::event(event);
    }
}

void GroupTabBar::setHover(int index) {
    if (index == hover_) return;
    hover_ = index;
    update();
}

void GroupTabBar::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    invalidate(true);
}

void GroupTabBar::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    invalidate(true);
}

void GroupTabBar::changeEvent(QEvent* event) {
    if (event->type() == QEvent::StyleChange || event->type() == QEvent::FontChange) forgetMeasures();
    QWidget::changeEvent(event);
}

void GroupTabBar::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    update();
}

void GroupTabBar::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}

void GroupTabBar::moveCurrent(int step) {
    if (current_ < 0) return;
    const int next = current_ + step;
    if (next >= 0 && next < count()) setCurrentIndex(next);  // no wrapping at the ends
}

void GroupTabBar::keyPressEvent(QKeyEvent* event) {
    if (event->key() != Qt::Key_Left && event->key() != Qt::Key_Right) {
        event->ignore();
        return;
    }
    moveCurrent(event->key() == (isRightToLeft() ? Qt::Key_Right : Qt::Key_Left) ? -1 : 1);
}

void GroupTabBar::wheelEvent(QWheelEvent* event) {
    if (!style()->styleHint(QStyle::SH_TabBar_AllowWheelScrolling, nullptr, this)) {
        event->ignore();
        return;
    }
    // One tab a notch: up or left is the previous tab.
    wheelAngle_ += event->angleDelta();
    const int xSteps = wheelAngle_.x() / QWheelEvent::DefaultDeltasPerStep;
    const int ySteps = wheelAngle_.y() / QWheelEvent::DefaultDeltasPerStep;
    int step = 0;
    if (xSteps > 0 || ySteps > 0) step = -1;
    else if (xSteps < 0 || ySteps < 0) step = 1;
    if (step != 0) wheelAngle_ = QPoint();
    const int before = current_;
    moveCurrent(step);
    if (current_ != before) {
        event->accept();
        return;
    }
    QWidget::wheelEvent(event);
}

// ---- the mouse: choosing and dragging a tab ---------------------------------------------------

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
    if (event->button() == Qt::LeftButton) {
        pressed_ = tabAt(event->position().toPoint());
        if (pressed_ >= 0) {
            setCurrentIndex(pressed_);
            update();
        }
    } else {
        event->ignore();
    }
    if (!pending_ && currentIndex() >= 0) {
        pending_ = true;
        dragging_ = false;
        pressPos_ = event->position().toPoint();
    }
}

void GroupTabBar::mouseMoveEvent(QMouseEvent* event) {
    if (event->buttons() != Qt::LeftButton) event->ignore();
    if (!pending_) return;
    const QPoint pos = event->position().toPoint();
    if (!dragging_ && (std::abs(pos.x() - pressPos_.x()) >= DragThreshold || std::abs(pos.y() - pressPos_.y()) >= DragThreshold))
        dragging_ = true;
    if (dragging_) setCursor(dropTarget(pos) >= 0 ? Qt::DragMoveCursor : Qt::ForbiddenCursor);
}

void GroupTabBar::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        if (pressed_ >= 0) update();
        pressed_ = -1;
    } else {
        event->ignore();
    }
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
