/*
 * Sets up the two tabs and gives typed access to them by their position in the tab list.
 */
#include "uis/egg/EggWnd.h"

#include "global/GlobalString.h"
#include "uis/common/TabClass.h"
#include "uis/egg/TabEgg.h"
#include "uis/egg/TabEggReward.h"

namespace vexar {

EggWnd::EggWnd() {
    // The order matters: eggTab reads index 0 and rewardTab index 1, so a tab added before these
    // would make both return nullptr or the wrong pane.
    addTab(GlobalString::BTNNAME_EGGMACHINE, TabClass::of<TabEgg>());
    addTab(GlobalString::BTNNAME_EGGREWARD, TabClass::of<TabEggReward>());
}

void EggWnd::navicatTo(const std::string& pane) {
    WithReturnTabWnd::navicatTo(pane.empty() ? std::string(EGG_PANE) : pane);
}

std::shared_ptr<TabEgg> EggWnd::eggTab() const {
    return !_vecTabs.empty() ? std::dynamic_pointer_cast<TabEgg>(_vecTabs[0]) : nullptr;
}

std::shared_ptr<TabEggReward> EggWnd::rewardTab() const {
    return _vecTabs.size() > 1 ? std::dynamic_pointer_cast<TabEggReward>(_vecTabs[1]) : nullptr;
}

} // namespace vexar
