/*
 * Writes the bought attacks into the counters of the grade, creating the player's counter record
 * first if there is none.
 */
#include "commands/service/cs/mine/BuyAttackMineAckCMD.h"

#include "commands/service/cs/WaitedAnswerCMDImpl.h"
#include "enums/EnumEventType.h"
#include "models/MineModel.h"
#include "models/vo/MineBattleInfo.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "platform/log/Log.h"
#include "platform/num/Number.h"
#include "protocol/mine.pb.h"

namespace vexar {

void BuyAttackMineAckCMD::injectRest(platform::Injector& injector) {
    injector.inject(m_mineModel);
}

void BuyAttackMineAckCMD::answered(const protocol::Channel2U_BuyAttactCount& answer) {
    if (!m_mineModel->userMineInfo) {
        // The purchase stands; its counters start with it.
        m_mineModel->userMineInfo = std::make_shared<MineBattleInfo>();
    }
    OneMineBattleInfo& counters = m_mineModel->userMineInfo->dictInfo[answer.nminequality()];
    counters.quality = answer.nminequality();
    // The count is set, not raised, because the server sends the attacks left; buyCount instead
    // grows by one with each answer.
    counters.remainAttackCount = answer.nattackcount();
    // Adding 1.0 makes the sum in double, so a count at the int32 maximum does not overflow.
    counters.buyCount = platform::num::toInt32(counters.buyCount + 1.0);
    m_dispatcher->dispatch(EnumEventType::UPDATE_MINEINFO);
}

} // namespace vexar
