// A fight against a player or a server opponent ("4122", Channel2U_FightPlayer), after its
// opponent: a refused fight closes the wait and shows its error. Otherwise the cached windows
// outside the keep list close, the groups the fight does not need are freed, the fight model is
// set up (no stage, skipping allowed, the troop's power, a new result of the flag's kind) and the
// frames are parsed. A mine or world-boss fight then closes the wait and loads the fight's group
// with SHOW_FIGHT to follow; an arena fight leaves both to its challenge answer, and a tower
// floor to the climb answer, which carries and plays the floor's fight itself.
#pragma once

#include "services/MessageCommand.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

namespace protocol {
class Channel2U_FightPlayer;
}

namespace platform {
class EventDispatcher;
class LoaderQueue;
}

namespace vexar {

class FightModel;
class SelfModel;

class FightPlayerAckCMD : public MessageCommand<protocol::Channel2U_FightPlayer> {
public:
    static constexpr std::int32_t ARENA_FLAG = 1;
    // Kept beyond the windows every fight keeps.
    static constexpr std::array<std::string_view, 4> KEPT_WINDOWS = {"ArenaWnd", "MineWnd", "MineInfoWnd",
                                                                     "BossFightWnd"};
    // The groups these fights unload, in this order.
    static constexpr std::array<std::string_view, 6> UNLOADED_GROUPS = {
        "pilotgroup", "formationgroup", "egggroup", "guildgroup", "vipgroup", "floorbattlegroup"};

    void inject(platform::Injector& injector) override;
    void execute(const protocol::Channel2U_FightPlayer& answer) override;

    // The fight kind of a flag: 1 arena, 2 mine, 3 world boss, 4 tower; none for another.
    static std::optional<std::int32_t> fightType(std::int32_t flag);
    // Whether this reply itself starts the replay of a fight of that kind.
    static bool showsAtOnce(std::int32_t type);

private:
    void prepareFight(const protocol::Channel2U_FightPlayer& answer, std::int32_t type);

    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<FightModel> m_fightModel;
    std::shared_ptr<SelfModel> m_selfModel;
    std::shared_ptr<platform::LoaderQueue> m_loaders;
};

} // namespace vexar
