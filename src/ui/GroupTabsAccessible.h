// What assistive programs see of the group tabs: a list of page tabs, one a group, each of which
// can be pressed, made only when asked for.
#pragma once

class GroupTabBar;

// Gives every GroupTabBar its accessible interface from now on; later calls do nothing.
void installGroupTabsAccessible();
// Tells assistive programs that a bar's tab became current.
void announceCurrentTab(GroupTabBar* bar, int index);
