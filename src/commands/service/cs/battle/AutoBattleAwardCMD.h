// One sweep round's award ("4188", Channel2U_AutoBattleAward): a record of the stage, the gains
// and an owned record of each dropped reward for the sweep result window, which hears it with
// UPDATE_AUTO_BATTLE_AWARD; the sweep's stage counts the round. The player's state is left to
// the server's own pushes. Only the stage of the last accepted sweep counts the round. A push for
// a stage the campaign does not hold is still a round: its record carries no stage. A reward the
// tables do not know drops the push with an error, but an unknown fragment is only left out.
#pragma once

#include "services/MessageCommand.h"

#include <memory>

namespace platform {
class EventDispatcher;
}

namespace protocol {
class Channel2U_AutoBattleAward;
class msgFallItem;
} // namespace protocol

namespace vexar {

class AutoBattleAwardVO;
class BattleModel;
class CrispConfig;
class EquipConfig;
class ItemConfig;
class PilotConfig;
class VexarConfig;

class AutoBattleAwardCMD : public MessageCommand<protocol::Channel2U_AutoBattleAward> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const protocol::Channel2U_AutoBattleAward& award) override;

private:
    // Appends the reward's record; false when the push is to be dropped.
    bool addReward(const protocol::msgFallItem& drop, AutoBattleAwardVO& award) const;

    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<BattleModel> m_battleModel;
    std::shared_ptr<VexarConfig> m_vexarConfig;
    std::shared_ptr<PilotConfig> m_pilotConfig;
    std::shared_ptr<EquipConfig> m_equipConfig;
    std::shared_ptr<CrispConfig> m_crispConfig;
    std::shared_ptr<ItemConfig> m_itemConfig;
};

} // namespace vexar
