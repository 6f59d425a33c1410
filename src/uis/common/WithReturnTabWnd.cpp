#include "uis/common/WithReturnTabWnd.h"

namespace vexar {
namespace {

constexpr double kTabBarX = 161;
constexpr double kTabBarY = 11;
// Where the close button of the frame starts, less a margin: the tabs end before it.
constexpr double kTabBarRight = 885;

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
    _tabBar->setScale(1.0);
    const double width = _tabBar->getBounds(_tabBar.get()).right();
    const double room = kTabBarRight - kTabBarX;
    if (width > room) {
        _tabBar->setScale(room / width);
    }
}

void WithReturnTabWnd::navicatTo(const std::string& tabId) {
    const auto shown = showTab(tabId);
    if (shown && _data.has_value()) {
        passData(*shown, _data);
    }
}

void WithReturnTabWnd::setData(const std::any& data) {
    _data = data;
}

std::int32_t WithReturnTabWnd::getCurrTab() const {
    return _tabBar->selectedIndex();
}

} // namespace vexar
