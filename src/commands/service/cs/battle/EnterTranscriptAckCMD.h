// The fight of a campaign stage ("4113", Channel2U_EnterBattle): tears down any fight screen
// still standing, shows the error of a refused entry, and otherwise counts a win on the stage,
// closes the windows and frees the groups that the fight does not keep, sets the fight model up
// (the stage, the skip rule, the opponent at the stage's level without power, a new campaign
// result), parses the frames and loads the fight's group with SHOW_FIGHT to follow. A stage the
// campaign does not hold is logged and fought without one.
#pragma once

#include "services/MessageCommand.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

namespace protocol {
class Channel2U_EnterBattle;
}

namespace platform {
class EventDispatcher;
class LoaderQueue;
}

namespace vexar {

class BattleModel;
class FightModel;
class SelfModel;
class TQViewManager;

class EnterTranscriptAckCMD : public MessageCommand<protocol::Channel2U_EnterBattle> {
public:
    // The groups a campaign fight unloads, in this order.
    static constexpr std::array<std::string_view, 9> UNLOADED_GROUPS = {
        "pilotgroup", "formationgroup", "egggroup", "arenagroup", "guildgroup",
        "vipgroup",   "floorbattlegroup", "minegroup", "bossgroup"};
    // From this VIP level on any campaign fight may be skipped.
    static constexpr std::int32_t FREE_SKIP_VIP = 5;
    static constexpr std::int32_t FULL_STARS = 3;

    void inject(platform::Injector& injector) override;
    void execute(const protocol::Channel2U_EnterBattle& answer) override;

private:
    void prepareFight(const protocol::Channel2U_EnterBattle& answer);

    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<TQViewManager> m_viewManager;
    std::shared_ptr<BattleModel> m_battleModel;
    std::shared_ptr<FightModel> m_fightModel;
    std::shared_ptr<SelfModel> m_selfModel;
    std::shared_ptr<platform::LoaderQueue> m_loaders;
};

} // namespace vexar
