/*
 * Decides which run of tabs is placed in the strip and where, starting from the tab first_.
 * Captions are converted and widths measured when first asked for, then kept with the tab until
 * its name changes or the widths are forgotten. Changes mark the layout as outdated; layOut() or
 * layOutNone() renews it, and the position queries read that result, so they must come after it.
 */
#include "ui/GroupTabLayout.h"

#include "shell/LocalText.h"

#include <algorithm>

// ---- the tabs -------------------------------------------------------------------------------

void GroupTabLayout::setNames(const std::vector<std::string>& names) {
    const int wanted = static_cast<int>(names.size());
    // Shortened first, so that the loop below finds a name for each tab. A tab whose name is
    // unchanged keeps its caption and width: going from A, B, C to A, X, C resets only the second.
    if (count() > wanted) tabs_.resize(static_cast<std::size_t>(wanted));
    for (std::size_t i = 0; i < tabs_.size(); ++i) {
        if (tabs_[i].name == names[i]) continue;
        tabs_[i] = Tab{names[i], std::nullopt, -1};
    }
    tabs_.reserve(names.size());
    for (std::size_t i = tabs_.size(); i < names.size(); ++i) tabs_.push_back(Tab{names[i], std::nullopt, -1});
}

void GroupTabLayout::append(const std::string& name) { tabs_.push_back(Tab{name, std::nullopt, -1}); }

void GroupTabLayout::rename(int index, const std::string& name) { tabs_[std::size_t(index)] = Tab{name, std::nullopt, -1}; }

void GroupTabLayout::remove(int index) {
    tabs_.erase(tabs_.begin() + index);
    // Keeps the same tab at the left end when one before it goes away. An index left past the end
    // is corrected by layOut().
    if (index < first_) --first_;
}

const QString& GroupTabLayout::caption(int index) const {
    const Tab& tab = tabs_[std::size_t(index)];
    if (!tab.shown) tab.shown = Local(tab.name);
    return *tab.shown;
}

void GroupTabLayout::forgetWidths() {
    for (Tab& tab : tabs_) tab.width = -1;
}

int GroupTabLayout::tabWidth(int index, const MeasureWidth& measure) {
    Tab& tab = tabs_[std::size_t(index)];
    if (tab.width < 0) tab.width = measure(caption(index));
    return tab.width;
}

// ---- layout ---------------------------------------------------------------------------------

void GroupTabLayout::invalidate(bool showCurrent) {
    dirty_ = true;
    // A request to show the current tab stays until the next layout; a later call with false does
    // not cancel it.
    showCurrent_ = showCurrent_ || showCurrent;
}

void GroupTabLayout::layOutNone() {
    dirty_ = false;
    shown_.clear();
    first_ = 0;
    showCurrent_ = false;
}

bool GroupTabLayout::layOut(int full, int tabsEnd, int height, int current, const MeasureWidth& measure) {
    dirty_ = false;
    shown_.clear();
    const int n = count();
    // Needs at least one tab, as the upper bound would otherwise be -1.
    first_ = std::clamp(first_, 0, n - 1);

    // All tabs fit without the buttons: only found by walking from the first tab until the strip
    // is full, which measures no more than would be painted.
    int x = 0;
    int i = 0;
    while (i < n && x <= full) x += tabWidth(i++, measure);
    // Both tests are needed. Three tabs of 60 in a width of 150 are all walked, but end at 180 and
    // do not fit.
    const bool fits = i == n && x <= full;

    if (fits) {
        first_ = 0;
        tabsRight_ = full;
    } else {
        tabsRight_ = tabsEnd;
        if (showCurrent_ && current >= 0) {
            if (current < first_) {
                first_ = current;
            } else {
                // Is the current tab whole within the strip from the first shown one?
                int right = 0;
                int j = first_;
                while (j <= current && right <= tabsRight_) right += tabWidth(j++, measure);
                // Either the walk stopped before the current tab, or that tab is cut at the end.
                if (j <= current || right > tabsRight_) {
                    // Scroll right just enough: the current tab is the last whole one.
                    first_ = current;
                    // With tabs of 60, an end at 150 and current 3, tab 2 is added (120) and tab 1
                    // is not (180), so the strip starts at tab 2. A current tab wider than the
                    // strip stands first.
                    int used = tabWidth(current, measure);
                    while (first_ > 0 && used + tabWidth(first_ - 1, measure) <= tabsRight_)
                        used += tabWidth(--first_, measure);
                }
            }
        }
        // No empty part at the right end while tabs are hidden at the left.
        int used = 0;
        int j = first_;
        while (j < n && used <= tabsRight_) used += tabWidth(j++, measure);
        if (j == n && used <= tabsRight_) {
            while (first_ > 0 && used + tabWidth(first_ - 1, measure) <= tabsRight_) used += tabWidth(--first_, measure);
        }
    }
    showCurrent_ = false;

    x = 0;
    // The last tab placed keeps its full width, even where it reaches past the end.
    for (int k = first_; k < n && x < tabsRight_; ++k) {
        const int w = tabWidth(k, measure);
        shown_.emplace_back(x, 0, w, height);
        x += w;
    }
    return fits;
}

QRect GroupTabLayout::tabRect(int index) const {
    const int at = index - first_;
    if (index < 0 || at < 0 || at >= static_cast<int>(shown_.size())) return QRect();
    return shown_[std::size_t(at)];
}

int GroupTabLayout::tabAt(const QPoint& pos) const {
    // What lies past the end of the tab area does not count as a tab, even where a cut tab reaches
    // into it.
    if (pos.x() >= tabsRight_) return -1;
    for (std::size_t k = 0; k < shown_.size(); ++k)
        if (shown_[k].contains(pos)) return first_ + static_cast<int>(k);
    return -1;
}

bool GroupTabLayout::hidesTabsAtRight() const {
    const int lastShown = first_ + static_cast<int>(shown_.size()) - 1;
    // A tab that is placed but cut counts as hidden too, so that scrolling can bring it fully into
    // sight.
    return lastShown < count() - 1 || (!shown_.empty() && shown_.back().right() >= tabsRight_);
}

bool GroupTabLayout::scrollBy(int tabs) {
    // Only the sign counts: each call moves by one tab. The caller has to invalidate the layout
    // afterwards.
    if (tabs < 0 && first_ > 0) {
        --first_;
        return true;
    }
    if (tabs > 0 && !shown_.empty() && hidesTabsAtRight()) {
        ++first_;
        return true;
    }
    return false;
}
