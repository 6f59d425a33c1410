// Applies the server's player-data push (CHANEL2U_NMID_UserData): stars, prestige and the help
// troop positions the level opens always; while no fight result is shown also the title, level,
// experience, friend points, honour and knowledge, with UPDATE_SELFINFO and, after a level-up,
// the mechs' pending level-ups and the level-up window.
#pragma once

#include "services/MessageCommand.h"

#include <array>
#include <cstdint>
#include <memory>

namespace platform {
class EventDispatcher;
}

namespace protocol {
class Channel2U_UserData;
}

namespace vexar {

class FightModel;
class PlayerExpConfig;
class PlayerVO;
class SelfModel;
class TitleConfig;

class UserDataCMD : public MessageCommand<protocol::Channel2U_UserData> {
public:
    // The player levels that open the first four of the seven help-troop positions; the other
    // three are bought.
    static constexpr std::array<std::int32_t, 4> HELP_TROOP_LEVELS = {20, 30, 40, 50};

    void inject(platform::Injector& injector) override;
    void execute(const protocol::Channel2U_UserData& data) override;

private:
    static void openHelpTroop(PlayerVO& player, std::int32_t level);
    void applyLevel(PlayerVO& player, const protocol::Channel2U_UserData& data) const;

    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<SelfModel> m_selfModel;
    std::shared_ptr<FightModel> m_fightModel;
    std::shared_ptr<PlayerExpConfig> m_playerExpConf;
    std::shared_ptr<TitleConfig> m_titleConfig;
};

} // namespace vexar
