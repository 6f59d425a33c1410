/*
 * Turns the server's preview into a new opponent record and refreshes the player's own troop in
 * place. execute fills the opponent's general fields, sends the enemy records through addEnemyUnit
 * and the own records through updateOwnUnit, and stores the opponent in the fight model last.
 * FightPlayerAckCMD drops a fight while no opponent is held, so the preview has to be handled
 * before it.
 */
#include "commands/service/cs/battle/PKEnemyCMD.h"

#include "configs/PilotBattleShowConfig.h"
#include "configs/PilotConfig.h"
#include "configs/VexarConfig.h"
#include "global/GlobalString.h"
#include "global/GlobalVar.h"
#include "models/FightModel.h"
#include "models/SelfModel.h"
#include "models/vo/PilotBaseVO.h"
#include "models/vo/PilotVO.h"
#include "models/vo/PlayerVO.h"
#include "models/vo/SkillBaseVO.h"
#include "models/vo/VexarVO.h"
#include "models/vo/VexarWithPilotVO.h"
#include "platform/container/Injector.h"
#include "platform/log/Log.h"
#include "protocol/fight.pb.h"

namespace vexar {
namespace {

// Positions count from 1 and both callers index troopVec1 with the position minus 1: 1 maps to
// index 0 and 9 to index 8, while 0 and 10 are rejected before an index is formed.
bool onGrid(std::int32_t pos) {
    return pos >= 1 && pos <= 9;
}

} // namespace

void PKEnemyCMD::inject(platform::Injector& injector) {
    injector.inject(m_fightModel);
    injector.inject(m_selfModel);
    injector.inject(m_vexarConfig);
    injector.inject(m_pilotConfig);
    injector.inject(m_battleShowConfig);
}

void PKEnemyCMD::execute(const protocol::Channel2U_PKEnemy& preview) {
    auto enemy = std::make_shared<PlayerVO>();
    enemy->dbID = playerIdOf(preview.nenemydbid());
    enemy->level = preview.nlevel();
    // A boss preview ignores the name sent and takes the fixed boss name; the others start from
    // the name sent, which only an arena preview then passes through auditContainedName.
    enemy->name = preview.nflag() == BOSS_FLAG ? GlobalString::BOSS_NAME : preview.strname();
    if (preview.nflag() == ARENA_FLAG) {
        enemy->name = GlobalVar::auditContainedName(enemy->name);
    }
    enemy->power = preview.npower();
    for (const auto& record : preview.vvexars()) {
        addEnemyUnit(*enemy, record, preview.nflag());
    }
    for (const auto& record : preview.vselfvexars()) {
        updateOwnUnit(record);
    }
    // Replaces the opponent of an earlier fight as a whole, so none of its units carry over.
    m_fightModel->enemyVO = enemy;
}

void PKEnemyCMD::addEnemyUnit(PlayerVO& enemy, const protocol::msgBattleVexar& record, std::int32_t flag) const {
    const auto config = m_vexarConfig->getVexar(static_cast<std::uint32_t>(record.nid()));
    if (!onGrid(record.npos()) || !config) {
        platform::logError("PKEnemyCMD: enemy unit " + std::to_string(record.nid()) + " at " +
                           std::to_string(record.npos()) + " is left out");
        return;
    }
    auto mech = std::make_shared<VexarVO>(config.get());
    mech->level = record.nlevel();
    auto slot = std::make_shared<VexarWithPilotVO>();
    slot->vexar = mech;
    slot->currHP = record.nhp();
    slot->maxHP = record.nmaxhp();
    // The maximum SP comes from the mech's skill and not from the record; without a skill it is 0,
    // while currSP is still taken as sent.
    slot->maxSP = mech->skill ? mech->skill->maxSP : 0;
    slot->currSP = record.nsp();
    slot->pos = record.npos();
    std::int32_t pilotId = record.npilotid();
    // For these two flags the show config may override the pilot sent: with pilot 12 in the record
    // and 30 in the config the unit gets 30, and a config answer of 0 keeps 12.
    if (flag == 0 || flag == 4) {
        if (const std::int32_t shown = m_battleShowConfig->getPilot(record.nid()); shown > 0) {
            pilotId = shown;
        }
    }
    if (const auto pilotConfig = m_pilotConfig->getPilotByID(pilotId)) {
        slot->pilot = std::make_shared<PilotVO>();
        slot->pilot->clone(pilotConfig.get());
    } else {
        platform::logWarning("PKEnemyCMD: no pilot " + std::to_string(pilotId));
    }
    // Position 5 lands at index 4; a second record for the same position replaces the first.
    enemy.troopVec1[static_cast<std::size_t>(record.npos() - 1)] = slot;
    platform::logWarning("敌人" + std::to_string(record.npos()) + "号位血量" + std::to_string(record.nmaxhp()));
}

// Changes only HP and SP of a unit already in the slot. A missing player, a position off the grid
// and an empty slot all end in the same log entry.
void PKEnemyCMD::updateOwnUnit(const protocol::msgBattleVexar& record) const {
    const auto& player = m_selfModel->playerVO;
    const auto slot = player && onGrid(record.npos()) ? player->troopVec1[static_cast<std::size_t>(record.npos() - 1)]
                                                      : nullptr;
    if (!slot) {
        platform::logError("PKEnemyCMD: no own unit at " + std::to_string(record.npos()));
        return;
    }
    slot->currSP = record.nsp();
    slot->currHP = record.nhp();
    slot->maxHP = record.nmaxhp();
    platform::logWarning("己方" + std::to_string(record.npos()) + "号位血量" + std::to_string(record.nhp()));
}

} // namespace vexar
