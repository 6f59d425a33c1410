/*
 * Books the outcome of a robbery in several places that may each be absent: the fight result, the
 * mine in the model and the counters of its grade. Each is tested by itself, so a gap in one does
 * not keep the others from being updated.
 */
#include "commands/service/cs/mine/AttackMineAckCMD.h"

#include "commands/service/cs/WaitedAnswerCMDImpl.h"
#include "commands/service/cs/mine/MineWire.h"
#include "models/FightModel.h"
#include "models/MineModel.h"
#include "models/SelfModel.h"
#include "models/vo/FightResultVO.h"
#include "models/vo/MineBattleInfo.h"
#include "models/vo/MineVO.h"
#include "models/vo/PlayerVO.h"
#include "platform/container/Injector.h"
#include "platform/log/Log.h"
#include "protocol/mine.pb.h"

#include <limits>

namespace vexar {

void AttackMineAckCMD::injectRest(platform::Injector& injector) {
    injector.inject(m_fightModel);
    injector.inject(m_mineModel);
    injector.inject(m_selfModel);
}

void AttackMineAckCMD::answered(const protocol::Channel2U_AttackMineOwner& answer) {
    if (const auto& result = m_fightModel->fightResult) {
        result->exp = answer.nawardexp();
        result->silver = answer.nawardsilver();
        result->honour = answer.nawardhonor();
    } else {
        platform::logWarning("AttackMineAckCMD: a robbery answer without its fight; its awards are dropped");
    }
    const std::uint32_t dbID = MineWire::idOf(answer.nminedbid());
    const auto mine = m_mineModel->getMineByDBID(dbID);
    if (mine) {
        // The level changes only on a win and with a player record loaded. A lost robbery leaves
        // it alone but still uses up an attack below.
        if (answer.nsuccess() == 1 && m_selfModel->playerVO) {
            mine->level = m_selfModel->playerVO->level;
        }
        auto* counters = m_mineModel->userMineInfo ? m_mineModel->userMineInfo->counters(mine->type1) : nullptr;
        // The count may fall below zero, which AttackMineReqCMD treats like zero. Only the lowest
        // int32 is left as it is, because decrementing it would overflow.
        if (counters && counters->remainAttackCount > std::numeric_limits<std::int32_t>::min()) {
            --counters->remainAttackCount;
        } else if (!counters) {
            platform::logWarning("AttackMineAckCMD: no counters of the grade " + std::to_string(mine->type1) +
                                 " to take the attack from");
        }
    } else {
        platform::logWarning("AttackMineAckCMD: the robbed mine " + std::to_string(dbID) + " is in neither list");
    }
    // Set even when the mine is not listed, so the id may match no mine of the model.
    m_mineModel->currRobMine = dbID;
}

} // namespace vexar
