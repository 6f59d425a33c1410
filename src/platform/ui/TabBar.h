// A row of tabs of which one is selected: each tab is drawn by its normal icon, or by its
// selected icon while selected, and the tabs follow each other from left to right with a gap
// between them (negative to let them overlap). A tap on a tab selects it. The window frames with
// tabs and the chat panel hold one.
//
// The selection follows its tab when tabs are inserted or removed before it; when the selected
// tab itself is removed, the tab that takes its place (or the last one) is selected. change is
// raised whenever the selected index or the selected tab changes.
#pragma once

#include "platform/display/Sprite.h"
#include "platform/signal/Signal.h"
#include "platform/ui/ToggleButton.h"

#include <memory>
#include <vector>

namespace platform {

struct TabBarItem {
    std::shared_ptr<DisplayObject> defaultIcon;
    std::shared_ptr<DisplayObject> selectedIcon;
};

class TabBar : public Sprite {
public:
    TabBar() = default;

    Signal<TabBar&> change{"change"};

    double gap() const { return m_gap; }
    void setGap(double gap);
    // Tabs from top to bottom instead of from left to right.
    bool vertical() const { return m_vertical; }
    void setVertical(bool vertical);

    void addTab(TabBarItem item);
    // An index outside 0..numTabs() is logged and clamped.
    void addTabAt(TabBarItem item, int index);
    // An index that names no tab is logged and ignored.
    void removeTabAt(int index);
    void removeAllTabs();
    int numTabs() const { return static_cast<int>(m_tabs.size()); }
    // nullptr for an index that names no tab.
    std::shared_ptr<ToggleButton> tabAt(int index) const;

    // -1 while there are no tabs.
    int selectedIndex() const { return m_selectedIndex; }
    // An index that names no tab is logged and leaves the selection as it is.
    void setSelectedIndex(int index);

    void dispose() override;

private:
    void select(int index, bool evenIfSame = false);
    void layoutTabs();

    std::vector<std::shared_ptr<ToggleButton>> m_tabs;
    double m_gap = 0.0;
    bool m_vertical = false;
    int m_selectedIndex = -1;
};

} // namespace platform
