/*
 * Keeps the tab bar, the tab classes, the panels and the navigator's screens in step by one index,
 * which in decimal is also the screen's name. Tabs are added first, then buildTabs makes the
 * panels; from then on a change of the bar goes through navicatTo to showTab, which selects the
 * tab and shows its screen. Since navicatTo is virtual, a window can add its own work to taps and
 * direct calls alike.
 */
#include "uis/common/TabbedFrame.h"

#include "platform/log/Log.h"
#include "platform/num/Number.h"
#include "uis/common/MySwf.h"
#include "uis/common/SwfHelper.h"
#include "uis/common/WithReturnAndHelpWnd.h"

#include <algorithm>

namespace vexar {

template <typename Frame> void TabbedFrame<Frame>::initTabBar() {
    _tabBar = std::make_shared<platform::TabBar>();
    _tabBar->setGap(TAB_GAP);
    _tabBar->change.add([this](platform::TabBar& bar) {
        // Before buildTabs there is no navigator, so changes of the bar while tabs are being added
        // are ignored.
        if (!m_selecting && _navigator) {
            navicatTo(std::to_string(bar.selectedIndex()));
        }
    });
    this->addQuiackChild(_tabBar);
}

template <typename Frame> void TabbedFrame<Frame>::addTab(const std::string& caption, TabClass tabClass) {
    _vecTabClass.push_back(std::move(tabClass));
    _tabBar->addTab(tabItem(caption));
}

template <typename Frame>
void TabbedFrame<Frame>::addTabAt(const std::string& caption, TabClass tabClass, std::int32_t index) {
    const auto count = static_cast<std::int32_t>(_vecTabClass.size());
    if (index < 0 || index > count) {
        platform::logWarning("addTabAt: index " + std::to_string(index) + " outside 0.." +
                             std::to_string(count) + "; using the nearest end");
        // With three tabs, 5 becomes 3, which appends, and -2 becomes 0. The count itself is a
        // valid index; anything beyond it would make the insertion below undefined.
        index = std::clamp(index, 0, count);
    }
    _vecTabClass.insert(_vecTabClass.begin() + index, std::move(tabClass));
    _tabBar->addTabAt(tabItem(caption), index);
}

template <typename Frame> void TabbedFrame<Frame>::navicatTo(const std::string& tabId) {
    showTab(tabId);
}

template <typename Frame> void TabbedFrame<Frame>::removeAllTabs() {
    for (auto& panel : _vecTabs) {
        if (panel) {
            // The places in _vecTabs stay, emptied, so a later showTab ends at its check for a
            // panel instead of showing a disposed one.
            panel->removeFromParent(true);
            panel.reset();
        }
    }
    if (_navigator) {
        _navigator->removeAllScreens();
    }
    _tabBar->removeAllTabs();
}

template <typename Frame> void TabbedFrame<Frame>::buildTabs() {
    _vecTabs.clear();
    _navigator = std::make_shared<platform::ScreenNavigator>();
    for (const TabClass& tabClass : _vecTabClass) {
        auto panel = tabClass.create ? tabClass.create() : nullptr;
        // The size before the push is the index of this panel. A class without a factory still
        // takes up a place, with a null panel, so that the panels after it keep the index of their
        // tab.
        _navigator->addScreen(std::to_string(_vecTabs.size()), panel);
        _vecTabs.push_back(std::move(panel));
    }
    this->addChild(_navigator);
}

template <typename Frame> std::optional<std::size_t> TabbedFrame<Frame>::showTab(const std::string& tabId) {
    const std::int32_t index = platform::num::toInt32(platform::num::toNumber(tabId));
    if (index < 0) {
        return std::nullopt;
    }
    const auto place = static_cast<std::size_t>(index);
    // Checked before the bar is touched, so an id without a panel leaves both the selected tab and
    // the shown panel as they were.
    if (place >= _vecTabs.size() || !_vecTabs[place]) {
        platform::logError("navicatTo: there is no tab panel " + tabId);
        return std::nullopt;
    }
    m_selecting = true;
    _tabBar->setSelectedIndex(index);
    m_selecting = false;
    // The navigator is told directly, because the bar's change is ignored while m_selecting is
    // set.
    _navigator->showScreen(std::to_string(index));
    return place;
}

template <typename Frame> platform::TabBarItem TabbedFrame<Frame>::tabItem(const std::string& caption) const {
    const auto icon = [&caption](const char* symbol) {
        auto sprite = BaseWnd::s_commSwf().createSprite(symbol);
        if (const auto name = SwfHelper::getInstance().getTextFieldByName(sprite, "txtname")) {
            // The next tab covers the last TAB_GAP of this one: the caption keeps to what shows,
            // within a margin on each side, and a long one shrinks rather than run into the next tab.
            name->setX(name->x() + TAB_CAPTION_MARGIN);
            // TAB_GAP is negative, so the field loses 80 for the overlap and 16 for the margins:
            // 200 becomes 104. The lower bound keeps a narrow field from getting a negative width.
            name->setWidth(std::max(0.0, name->width() + TAB_GAP - 2 * TAB_CAPTION_MARGIN));
            name->setAutoScale(true);
            name->setText(caption);
        }
        return sprite;
    };
    return {icon("spr_tabbtn_normal"), icon("spr_tabbtn_disable")};
}

// The member bodies are compiled only for the frames listed here; a new frame needs a line here
// and one in the header.
template class TabbedFrame<CommonBGWnd>;
template class TabbedFrame<WithReturnWnd>;
template class TabbedFrame<WithReturnAndHelpWnd>;

} // namespace vexar
