// The egg window: a full-screen return frame with two tabs, the egg machine (TabEgg) and the
// reward board (TabEggReward). SHOW_EGG names the tab: EGG_PANE, REWARD_PANE, or NOT_CHANGE_PANE
// to keep the one showing. Cached as "EggWnd"; ShowEggCMD opens it.
#pragma once

#include "uis/common/WithReturnTabWnd.h"

#include <cstdint>
#include <memory>
#include <string>

namespace vexar {

class TabEgg;
class TabEggReward;

class EggWnd : public WithReturnTabWnd {
public:
    static constexpr const char* EGG_PANE = "0";
    static constexpr const char* REWARD_PANE = "1";
    static constexpr const char* NOT_CHANGE_PANE = "-1";

    EggWnd();

    // A pane text that is empty counts as the egg tab.
    void navicatTo(const std::string& pane) override;

    // The tabs, or nullptr before buildUI and after removeAllTabs.
    std::shared_ptr<TabEgg> eggTab() const;
    std::shared_ptr<TabEggReward> rewardTab() const;
};

} // namespace vexar
