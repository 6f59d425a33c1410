/*
 * Places the tab bar and shrinks it when it would run into the buttons at the top right. The
 * constructor here only places the bar, so buildUI has to be called afterwards; it makes the tabs
 * before measuring them.
 */
#include "uis/common/WithReturnTabWnd.h"

#include "uis/common/DesignSize.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

namespace vexar {
namespace {

constexpr double kTabBarX = 161;
constexpr double kTabBarY = 11;
// The frame's buttons at the top right, which the tabs end before, this far off.
constexpr std::array<std::string_view, 2> kTopRightButtons = {"btnhelp", "btnclose"};
constexpr double kTabBarMargin = 10;

} // namespace

WithReturnTabWnd::WithReturnTabWnd(std::shared_ptr<platform::DisplayObject> background)
    : TabbedFrame<WithReturnWnd>(std::move(background)) {
    _tabBar->setPosition(kTabBarX, kTabBarY);
}

void WithReturnTabWnd::buildUI() {
    buildTabs();
    fitTabBar();
    navicatTo("0");
}

void WithReturnTabWnd::fitTabBar() {
    std::optional<double> end;
    for (const std::string_view name : kTopRightButtons) {
        if (const auto button = getChildByName(name); button && button->visible()) {
            end = std::min(end.value_or(button->x()), button->x());
        }
    }
    // Without this reset, a bar shrunk by an earlier call would stay small even when it fits
    // again.
    _tabBar->setScale(1.0);
    const double width = _tabBar->getBounds(_tabBar.get()).right();
    const double room = end.value_or(DesignSize::kDesignWidth) - kTabBarMargin - kTabBarX;
    // With the leftmost button at 827 the room is 827 - 10 - 161 = 656, so a bar 820 wide is
    // scaled to 0.8. The second test keeps the scale positive.
    if (width > room && room > 0) {
        _tabBar->setScale(room / width);
    }
}

std::int32_t WithReturnTabWnd::getCurrTab() const {
    return _tabBar->selectedIndex();
}

} // namespace vexar
