/*
 * Adds to the tabbed frame a tab bar that is centred again after each added tab, and a build step
 * that makes the panels before it shows one of them.
 */
#include "uis/common/CommonBGTabWnd.h"

#include "uis/common/DesignSize.h"

namespace vexar {
namespace {

constexpr double kTabBarY = 11;
// The distance from one tab to the next.
constexpr double kTabStep = 160;

} // namespace

CommonBGTabWnd::CommonBGTabWnd() {
    _tabBar->setY(kTabBarY);
    centreTabBar();
}

void CommonBGTabWnd::addTab(const std::string& caption, TabClass tabClass) {
    TabbedFrame<CommonBGWnd>::addTab(caption, std::move(tabClass));
    centreTabBar();
}

void CommonBGTabWnd::addTabAt(const std::string& caption, TabClass tabClass, std::int32_t index) {
    TabbedFrame<CommonBGWnd>::addTabAt(caption, std::move(tabClass), index);
    centreTabBar();
}

void CommonBGTabWnd::buildUI(std::int32_t firstTab) {
    buildTabs();
    navicatTo(std::to_string(firstTab));
}

void CommonBGTabWnd::centreTabBar() {
    // Three tabs put the bar at 480 - 240 = 240; without tabs it stands at 480.
    _tabBar->setX(DesignSize::kDesignWidth / 2 - kTabStep * _tabBar->numTabs() / 2);
}

} // namespace vexar
