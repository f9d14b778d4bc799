#include "ui/GroupTabBar.h"

#include "shell/LocalText.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFocusEvent>
#include <QHoverEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QRegion>
#include <QStyleOptionTab>
#include <QStyleOptionTabBarBase>
#include <QStylePainter>
#include <QTabBar>
#include <QToolButton>
#include <QWheelEvent>
#include <algorithm>
#include <cstdlib>
#include <unordered_map>

namespace {

// Captions are drawn as a tab bar's are, where an ampersand marks a mnemonic: doubled, it is a
// plain character.
QString escaped(const QString& caption) {
    QString text = caption;
    return text.replace(QLatin1Char('&'), QLatin1String("&&"));
}

// What assistive programs see of the strip: a list of page tabs, one a group, each of which can
// be pressed; made only when asked for.
class GroupTabAccessible final : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    GroupTabAccessible(GroupTabBar* bar, int index) : bar_(bar), index_(index) {}

    bool isValid() const override { return bar_ && index_ < bar_->count(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return bar_ ? bar_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return bar_ ? QAccessible::queryAccessibleInterface(bar_) : nullptr; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override { return t == QAccessible::Name && isValid() ? bar_->groupName(index_) : QString(); }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!isValid()) return QRect();
        const QRect r = bar_->tabRect(index_);
        return r.isEmpty() ? QRect() : QRect(bar_->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::Role role() const override { return QAccessible::PageTab; }
    QAccessible::State state() const override {
        QAccessible::State s;
        if (!isValid()) {
            s.invalid = true;
            return s;
        }
        s.selectable = s.checkable = s.focusable = true;
        s.selected = s.checked = index_ == bar_->currentIndex();
        s.focused = s.selected && bar_->hasFocus();
        s.offscreen = bar_->tabRect(index_).isEmpty();
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType t) override {
        return t == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override {
        if (name == pressAction() && isValid()) bar_->setCurrentIndex(index_);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QPointer<GroupTabBar> bar_;
    int index_;
};

class GroupTabsAccessible final : public QAccessibleWidget {
public:
    explicit GroupTabsAccessible(GroupTabBar* bar) : QAccessibleWidget(bar, QAccessible::PageTabList) {}
    ~GroupTabsAccessible() override {
        for (const auto& [index, id] : tabs_) QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return bar()->count(); }
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= bar()->count()) return nullptr;
        const auto found = tabs_.find(index);
        if (found != tabs_.end()) return QAccessible::accessibleInterface(found->second);
        auto* tab = new GroupTabAccessible(bar(), index);
        tabs_[index] = QAccessible::registerAccessibleInterface(tab);
        return tab;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (const auto& [index, id] : tabs_)
            if (QAccessible::accessibleInterface(id) == child) return index < bar()->count() ? index : -1;
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        const int tab = bar()->tabAt(bar()->mapFromGlobal(QPoint(x, y)));
        return tab >= 0 ? child(tab) : nullptr;
    }
    QAccessibleInterface* focusChild() const override {
        return bar()->hasFocus() && bar()->currentIndex() >= 0 ? child(bar()->currentIndex()) : nullptr;
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) return bar()->currentIndex() >= 0 ? bar()->groupName(bar()->currentIndex()) : QString();
        return QAccessibleWidget::text(t);
    }

private:
    GroupTabBar* bar() const { return static_cast<GroupTabBar*>(object()); }

    mutable std::unordered_map<int, QAccessible::Id> tabs_;  // the tabs asked for so far, by index
};

QAccessibleInterface* groupTabsAccessible(const QString& className, QObject* object) {
    if (className == QLatin1String(GroupTabBar::staticMetaObject.className()) && object && object->isWidgetType())
        return new GroupTabsAccessible(static_cast<GroupTabBar*>(object));
    return nullptr;
}

}  // namespace

GroupTabBar::GroupTabBar(QWidget* parent) : QWidget(parent) {
    static const bool accessible = (QAccessible::installFactory(groupTabsAccessible), true);
    Q_UNUSED(accessible);
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setAttribute(Qt::WA_Hover);
    // The strip takes the drag itself (so that it does not fall through to the window) and then
    // refuses it.
    setAcceptDrops(true);
    setAccessibleName(QStringLiteral("Groups"));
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
    const int wanted = static_cast<int>(names.size());
    if (count() > wanted) tabs_.resize(static_cast<std::size_t>(wanted));
    for (std::size_t i = 0; i < tabs_.size(); ++i) {
        if (tabs_[i].name == names[i]) continue;
        tabs_[i] = Tab{names[i], std::nullopt, -1};
    }
    tabs_.reserve(names.size());
    for (std::size_t i = tabs_.size(); i < names.size(); ++i) tabs_.push_back(Tab{names[i], std::nullopt, -1});
    if (tabs_.empty()) current_ = -1;
    else current_ = std::clamp(current_, 0, count() - 1);
    if (hover_ >= count()) hover_ = -1;
    if (pressed_ >= count()) pressed_ = -1;
    invalidate(true);
    describeCurrent();
}

void GroupTabBar::appendGroup(const std::string& name) {
    tabs_.push_back(Tab{name, std::nullopt, -1});
    if (current_ < 0) {
        current_ = 0;
        describeCurrent();
    }
    invalidate(true);
}

void GroupTabBar::renameGroup(int index, const std::string& name) {
    if (index < 0 || index >= count()) return;
    tabs_[std::size_t(index)] = Tab{name, std::nullopt, -1};
    if (index == current_) describeCurrent();
    invalidate(true);  // a longer caption may push the current tab out of sight
}

void GroupTabBar::removeGroup(int index) {
    if (index < 0 || index >= count()) return;
    tabs_.erase(tabs_.begin() + index);
    // As a tab bar does: the tab to the right of a removed current tab becomes current.
    if (tabs_.empty()) current_ = -1;
    else if (index < current_ || current_ >= count()) --current_;
    if (index < first_) --first_;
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
    if (QAccessible::isActive()) {
        if (hasFocus()) {
            QAccessibleEvent focus(this, QAccessible::Focus);
            focus.setChild(index);
            QAccessible::updateAccessibility(&focus);
        }
        QAccessibleEvent selection(this, QAccessible::Selection);
        selection.setChild(index);
        QAccessible::updateAccessibility(&selection);
    }
    if (!quiet) emit groupChosen(index);
}

void GroupTabBar::describeCurrent() {
    // What a screen reader says of the strip: the current group.
    setAccessibleDescription(current_ >= 0 ? caption(current_) : QString());
}

QString GroupTabBar::groupName(int index) const { return index >= 0 && index < count() ? caption(index) : QString(); }

const QString& GroupTabBar::caption(int index) const {
    const Tab& tab = tabs_[std::size_t(index)];
    if (!tab.shown) tab.shown = Local(tab.name);
    return *tab.shown;
}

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

int GroupTabBar::tabWidth(int index) const {
    const Tab& tab = tabs_[std::size_t(index)];
    if (tab.width >= 0) return tab.width;
    // The measure a tab bar takes for a caption: the text and the style's spacing around it.
    QStyleOptionTab option;
    initTabOption(&option, -1);
    option.text = escaped(caption(index));
    const int hframe = style()->pixelMetric(QStyle::PM_TabBarTabHSpace, &option, this);
    const int vframe = style()->pixelMetric(QStyle::PM_TabBarTabVSpace, &option, this);
    const QFontMetrics metrics = fontMetrics();
    const QSize contents(metrics.size(Qt::TextShowMnemonic, option.text).width() + hframe, metrics.height() + vframe);
    tab.width = style()->sizeFromContents(QStyle::CT_TabBarTab, &option, contents, this).width();
    return tab.width;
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
    for (Tab& tab : tabs_) tab.width = -1;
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
    layoutDirty_ = true;
    showCurrent_ = showCurrent_ || showCurrent;
    update();
}

void GroupTabBar::ensureLayout() const {
    if (layoutDirty_) const_cast<GroupTabBar*>(this)->layoutTabs();
}

void GroupTabBar::layoutTabs() {
    layoutDirty_ = false;
    shown_.clear();
    const int n = count();
    const int full = width();
    if (n == 0) {
        first_ = 0;
        showCurrent_ = false;
        leftButton_->hide();
        rightButton_->hide();
        return;
    }
    first_ = std::clamp(first_, 0, n - 1);
    const int tabsEnd = scrollButtonRect(true).left();  // where the tabs end when the buttons show

    // All tabs fit without the buttons: only found by walking from the first tab until the strip
    // is full, which measures no more than would be painted.
    int x = 0;
    int i = 0;
    while (i < n && x <= full) x += tabWidth(i++);
    const bool fits = i == n && x <= full;

    if (fits) {
        first_ = 0;
        tabsRight_ = full;
    } else {
        tabsRight_ = tabsEnd;
        if (showCurrent_ && current_ >= 0) {
            if (current_ < first_) {
                first_ = current_;
            } else {
                // Is the current tab whole within the strip from the first shown one?
                int right = 0;
                int j = first_;
                while (j <= current_ && right <= tabsRight_) right += tabWidth(j++);
                if (j <= current_ || right > tabsRight_) {
                    // Scroll right just enough: the current tab is the last whole one.
                    first_ = current_;
                    int used = tabWidth(current_);
                    while (first_ > 0 && used + tabWidth(first_ - 1) <= tabsRight_) used += tabWidth(--first_);
                }
            }
        }
        // No empty part at the right end while tabs are hidden at the left.
        int used = 0;
        int j = first_;
        while (j < n && used <= tabsRight_) used += tabWidth(j++);
        if (j == n && used <= tabsRight_) {
            while (first_ > 0 && used + tabWidth(first_ - 1) <= tabsRight_) used += tabWidth(--first_);
        }
    }
    showCurrent_ = false;

    const int height = tabHeight();
    x = 0;
    for (int k = first_; k < n && x < tabsRight_; ++k) {
        const int w = tabWidth(k);
        shown_.emplace_back(x, 0, w, height);
        x += w;
    }

    if (fits) {
        leftButton_->hide();
        rightButton_->hide();
    } else {
        const int lastShown = first_ + static_cast<int>(shown_.size()) - 1;
        leftButton_->setGeometry(scrollButtonRect(true));
        rightButton_->setGeometry(scrollButtonRect(false));
        leftButton_->setEnabled(first_ > 0);
        rightButton_->setEnabled(lastShown < n - 1 || shown_.back().right() >= tabsRight_);
        leftButton_->show();
        rightButton_->show();
    }
}

int GroupTabBar::firstShownTab() const {
    ensureLayout();
    return first_;
}

QRect GroupTabBar::tabRect(int index) const {
    ensureLayout();
    const int at = index - first_;
    if (index < 0 || at < 0 || at >= static_cast<int>(shown_.size())) return QRect();
    return shown_[std::size_t(at)];
}

int GroupTabBar::tabAt(const QPoint& pos) const {
    ensureLayout();
    if (pos.x() >= tabsRight_) return -1;
    for (std::size_t k = 0; k < shown_.size(); ++k)
        if (shown_[k].contains(pos)) return first_ + static_cast<int>(k);
    return -1;
}

void GroupTabBar::scrollBy(int tabs) {
    ensureLayout();
    const int lastShown = first_ + static_cast<int>(shown_.size()) - 1;
    if (tabs < 0 && first_ > 0) {
        --first_;
    } else if (tabs > 0 && !shown_.empty() && (lastShown < count() - 1 || shown_.back().right() >= tabsRight_)) {
        ++first_;
    } else {
        return;
    }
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
    for (const QRect& r : shown_) base.tabBarRect |= r;
    base.selectedTabRect = tabRect(current_);
    painter.drawPrimitive(QStyle::PE_FrameTabBarBase, base);

    // Tabs do not shine through the scroll buttons.
    if (leftButton_->isVisible() || rightButton_->isVisible())
        painter.setClipRegion(QRegion(rect()) - QRegion(scrollButtonRect(true)) - QRegion(scrollButtonRect(false)));

    int cutRight = -1;
    QStyleOptionTab cutOption;
    for (std::size_t k = 0; k < shown_.size(); ++k) {
        const int index = first_ + static_cast<int>(k);
        QStyleOptionTab option;
        initTabOption(&option, index);
        option.rect = shown_[k];
        const Qt::TextElideMode elide = static_cast<Qt::TextElideMode>(style()->styleHint(QStyle::SH_TabBar_ElideMode, &option, this));
        if (elide != Qt::ElideNone) {
            const QRect textRect = style()->subElementRect(QStyle::SE_TabBarTabText, &option, this);
            option.text = fontMetrics().elidedText(option.text, elide, textRect.width(), Qt::TextShowMnemonic);
        }
        if (option.rect.right() >= tabsRight_) {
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
