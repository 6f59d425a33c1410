// The fight of a daily battle ("4472", Channel2U_EnterBattle): tears down any fight screen still
// standing, shows the error of a refused entry, and otherwise closes the windows and frees the
// groups that the fight does not keep (the activity window and the daily-battle selection stay),
// sets the fight model up (no campaign stage, always skippable, the main troop's power, a new
// daily-battle result), parses the frames and loads the fight's group with SHOW_FIGHT to follow.
// The counters are left to the server's next push.
#pragma once

#include "services/MessageCommand.h"

#include <array>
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

class FightModel;
class SelfModel;
class TQViewManager;

class EnterDailyBattleAckCMD : public MessageCommand<protocol::Channel2U_EnterBattle> {
public:
    // The windows a daily fight keeps; the campaign's are not among them.
    static constexpr std::array<std::string_view, 7> KEPT_WINDOWS = {
        "WaitWnd", "LoadingWnd", "GuideWnd", "CityWnd", "ChatPanel", "ActivityWnd", "DailyBattleSelectWnd"};
    // The groups a daily fight unloads; the activity window's "vipgroup" stays.
    static constexpr std::array<std::string_view, 8> UNLOADED_GROUPS = {
        "pilotgroup", "formationgroup", "egggroup",  "arenagroup",
        "guildgroup", "floorbattlegroup", "minegroup", "bossgroup"};

    void inject(platform::Injector& injector) override;
    void execute(const protocol::Channel2U_EnterBattle& answer) override;

private:
    void prepareFight(const protocol::Channel2U_EnterBattle& answer);

    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<TQViewManager> m_viewManager;
    std::shared_ptr<FightModel> m_fightModel;
    std::shared_ptr<SelfModel> m_selfModel;
    std::shared_ptr<platform::LoaderQueue> m_loaders;
};

} // namespace vexar
