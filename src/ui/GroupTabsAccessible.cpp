/*
 * Presents the tab strip to assistive programs through Qt's accessibility. The installed factory
 * makes a list interface for a bar when Qt asks for one, and the list makes a tab's interface when
 * a child is asked for, then finds it again by index. Both read names, places and the current tab
 * from the bar at each call, so nothing here has to be updated when they change. In the other
 * direction, announceCurrentTab sends events that name a tab by the same index.
 */
#include "ui/GroupTabsAccessible.h"

#include "ui/GroupTabBar.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <unordered_map>

namespace {

// One group's page tab, which can be pressed: a user's choice of it.
class GroupTabAccessible final : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    // The interface stands for a position, not for a group: when tab 2 is removed, the interface
    // for index 2 describes the group that moved there.
    GroupTabAccessible(GroupTabBar* bar, int index) : bar_(bar), index_(index) {}

    // The QPointer turns null when the bar is destroyed, and the index falls out of range when
    // groups are removed, so an interface still held by a client reports itself invalid.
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
    // A tab scrolled out of sight has an empty rectangle; it is returned as such, because mapping
    // it would give a screen position to something that is not shown.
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
        // Focus belongs to the bar as a whole, so the current tab is reported as focused while the
        // bar has it.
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

// The strip as a page tab list whose children are the groups' page tabs, each made when first asked for.
class GroupTabsAccessible final : public QAccessibleWidget {
public:
    explicit GroupTabsAccessible(GroupTabBar* bar) : QAccessibleWidget(bar, QAccessible::PageTabList) {}
    // The tabs' interfaces have no object whose end would remove them from Qt's registry, so the
    // list that registered them deletes them.
    ~GroupTabsAccessible() override {
        for (const auto& [index, id] : tabs_) QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return bar()->count(); }
    // The range is tested before the lookup: with 5 tabs left, an interface made earlier for index
    // 7 is not handed out, but it stays registered and serves again if the count grows.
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

// Gives a GroupTabBar its interface; nullptr for any other object.
QAccessibleInterface* groupTabsAccessible(const QString& className, QObject* object) {
    // Qt asks with the names of an object's class and its base classes, so the match on the name
    // is what allows the cast below.
    if (className == QLatin1String(GroupTabBar::staticMetaObject.className()) && object && object->isWidgetType())
        return new GroupTabsAccessible(static_cast<GroupTabBar*>(object));
    return nullptr;
}

}  // namespace

void installGroupTabsAccessible() {
    // The static's initializer runs once, which keeps later calls from installing the factory
    // again; the comma gives the void call a value to store.
    static const bool installed = (QAccessible::installFactory(groupTabsAccessible), true);
    Q_UNUSED(installed);
}

void announceCurrentTab(GroupTabBar* bar, int index) {
    if (!QAccessible::isActive()) return;
    if (bar->hasFocus()) {
        QAccessibleEvent focus(bar, QAccessible::Focus);
        focus.setChild(index);
        QAccessible::updateAccessibility(&focus);
    }
    QAccessibleEvent selection(bar, QAccessible::Selection);
    selection.setChild(index);
    QAccessible::updateAccessibility(&selection);
}
