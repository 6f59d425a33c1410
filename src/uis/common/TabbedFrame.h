// The tab bar and tab panels shared by the two tab frames, WithReturnTabWnd and CommonBGTabWnd:
// a bar of tabs drawn from the common layout ("spr_tabbtn_normal", and "spr_tabbtn_disable" for
// the selected tab, each with the caption in "txtname"), overlapping by 80 so that they follow
// each other every 160, and a screen navigator that shows one panel at a time.
//
// A window adds its tabs in its constructor; its opener calls buildUI once after the window's
// first add, which makes one panel of each class (the list of panels is fixed from then on) and
// attaches the navigator with the ordinary add, so the panels' mediators are bound while they
// show. A tap on a tab calls navicatTo with the tab's index in decimal.
// The pilot strengthening window builds its tabs on the return-and-help frame the same way.
#pragma once

#include "platform/ui/ScreenNavigator.h"
#include "platform/ui/TabBar.h"
#include "uis/common/CommonBGWnd.h"
#include "uis/common/TabClass.h"
#include "uis/common/WithReturnAndHelpWnd.h"
#include "uis/common/WithReturnWnd.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace vexar {

template <typename Frame> class TabbedFrame : public Frame {
public:
    static constexpr double TAB_GAP = -80;
    // The room a tab's caption leaves on each side within the part of the tab that shows.
    static constexpr double TAB_CAPTION_MARGIN = 8;

    virtual void addTab(const std::string& caption, TabClass tabClass);
    // An index outside 0..number of tabs is logged and clamped.
    virtual void addTabAt(const std::string& caption, TabClass tabClass, std::int32_t index);
    // Shows the tab whose index the id gives in decimal ("0", "1"); a negative id (such as a
    // window's NOT_CHANGE_PANE, "-1") does nothing, an index without a panel is logged and does
    // nothing.
    virtual void navicatTo(const std::string& tabId);
    // Removes and disposes every panel, empties the navigator and the bar. For a window that
    // leaves the display tree for good.
    virtual void removeAllTabs();

protected:
    template <typename... FrameArgs>
    explicit TabbedFrame(FrameArgs&&... frameArgs) : Frame(std::forward<FrameArgs>(frameArgs)...) {
        initTabBar();
    }

    // Makes the panels and the navigator; the window then shows its first tab.
    void buildTabs();
    // Selects the tab and shows its panel; the index shown, or nothing when the id names no
    // panel or is negative.
    std::optional<std::size_t> showTab(const std::string& tabId);

    std::shared_ptr<platform::TabBar> _tabBar;
    std::shared_ptr<platform::ScreenNavigator> _navigator;
    // In tab order; a place is empty once removeAllTabs has disposed its panel.
    std::vector<std::shared_ptr<platform::DisplayObject>> _vecTabs;
    std::vector<TabClass> _vecTabClass;

private:
    void initTabBar();
    platform::TabBarItem tabItem(const std::string& caption) const;

    // Set while navicatTo selects a tab, so the bar's change does not navigate a second time.
    bool m_selecting = false;
};

extern template class TabbedFrame<CommonBGWnd>;
extern template class TabbedFrame<WithReturnWnd>;
extern template class TabbedFrame<WithReturnAndHelpWnd>;

} // namespace vexar
