// Lays out the group tabs of a strip from its first shown tab until the strip is full.
//
// The layout keeps the groups' names, and every change to them costs what it changes: a name
// becomes a caption when it is first needed, and a caption is measured (by the strip, through
// MeasureWidth) when its tab is first laid out, once.
// Scrolling moves the first shown tab, so nothing ever walks all the tabs to find a place:
// thousands of tabs cost what the few in sight cost.
#pragma once

#include <QPoint>
#include <QRect>
#include <QString>

#include <functional>
#include <optional>
#include <string>
#include <vector>

class GroupTabLayout {
public:
    // A tab's width for its caption, as the strip's style measures it.
    using MeasureWidth = std::function<int(const QString& caption)>;

    int count() const { return static_cast<int>(tabs_.size()); }
    // Tabs for these names in order; a tab whose name is unchanged keeps its caption and width.
    void setNames(const std::vector<std::string>& names);
    void append(const std::string& name);
    void rename(int index, const std::string& name);
    // The tabs shown stay the same where the removed tab was left of them.
    void remove(int index);
    // A tab's name as text, made when first asked for.
    const QString& caption(int index) const;
    // Every tab is measured anew when it is next laid out (the strip's style or font changed).
    void forgetWidths();

    // The tabs, the strip's size or the current tab changed: the next layout is made anew, and
    // with showCurrent it scrolls the current tab into view.
    void invalidate(bool showCurrent);
    bool dirty() const { return dirty_; }
    // The layout of a strip without tabs.
    void layOutNone();
    // Lays out count() > 0 tabs, each `height` high, in a strip `full` wide whose tabs end at
    // `tabsEnd` when not all of them fit (the scroll buttons follow); true when all of them fit.
    bool layOut(int full, int tabsEnd, int height, int current, const MeasureWidth& measure);

    // The first tab shown at the left end of the strip.
    int first() const { return first_; }
    // Where the tabs' part of the strip ends.
    int tabsRight() const { return tabsRight_; }
    // The rectangles of the tabs first(), first() + 1, ... that are drawn.
    const std::vector<QRect>& shown() const { return shown_; }
    // A tab's place in the strip; an empty rectangle for a tab out of sight.
    QRect tabRect(int index) const;
    // The tab shown at a point of the strip, -1 for none.
    int tabAt(const QPoint& pos) const;
    // Tabs right of the shown ones, or the last shown one cut at the end of the tabs' part.
    bool hidesTabsAtRight() const;
    // Shows one tab more at the left end (tabs < 0) or the right end (tabs > 0) where there is one
    // hidden; true when the first shown tab moved.
    bool scrollBy(int tabs);

private:
    struct Tab {
        std::string name;                       // the group's name as the catalog holds it
        mutable std::optional<QString> shown;   // the name as text, made when first needed
        int width = -1;                         // measured when first laid out
    };

    int tabWidth(int index, const MeasureWidth& measure);

    std::vector<Tab> tabs_;
    int first_ = 0;  // the first tab shown
    bool dirty_ = true;
    bool showCurrent_ = false;  // the next layout scrolls the current tab into view
    std::vector<QRect> shown_;  // the rectangles of the tabs first_, first_ + 1, ... that are drawn
    int tabsRight_ = 0;         // where the tabs' part of the strip ends (the scroll buttons follow)
};
