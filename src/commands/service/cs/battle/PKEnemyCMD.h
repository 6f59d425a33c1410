// The enemy preview ("4251", Channel2U_PKEnemy) sent before every fight: builds the opponent's
// player record with its troop for the fight model, and puts the start-of-fight HP and SP on the
// player's own troop. A record naming a position outside 1 to 9, an unknown mech or an own empty
// slot is logged and skipped; an unknown pilot leaves the unit without one.
#pragma once

#include "services/MessageCommand.h"

#include <memory>

namespace protocol {
class Channel2U_PKEnemy;
class msgBattleVexar;
} // namespace protocol

namespace vexar {

class FightModel;
class PilotBattleShowConfig;
class PilotConfig;
class PlayerVO;
class SelfModel;
class VexarConfig;

class PKEnemyCMD : public MessageCommand<protocol::Channel2U_PKEnemy> {
public:
    static constexpr std::int32_t BOSS_FLAG = 3;
    static constexpr std::int32_t ARENA_FLAG = 1;

    void inject(platform::Injector& injector) override;
    void execute(const protocol::Channel2U_PKEnemy& preview) override;

private:
    void addEnemyUnit(PlayerVO& enemy, const protocol::msgBattleVexar& record, std::int32_t flag) const;
    void updateOwnUnit(const protocol::msgBattleVexar& record) const;

    std::shared_ptr<FightModel> m_fightModel;
    std::shared_ptr<SelfModel> m_selfModel;
    std::shared_ptr<VexarConfig> m_vexarConfig;
    std::shared_ptr<PilotConfig> m_pilotConfig;
    std::shared_ptr<PilotBattleShowConfig> m_battleShowConfig;
};

} // namespace vexar
