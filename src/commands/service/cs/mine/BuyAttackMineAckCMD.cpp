#include "commands/service/cs/mine/BuyAttackMineAckCMD.h"

#include "enums/EnumEventType.h"
#include "models/MineModel.h"
#include "models/vo/MineBattleInfo.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "platform/log/Log.h"
#include "platform/num/Number.h"
#include "protocol/mine.pb.h"

namespace vexar {

void BuyAttackMineAckCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_mineModel);
}

void BuyAttackMineAckCMD::execute(const protocol::Channel2U_BuyAttactCount& answer) {
    m_dispatcher->dispatch(EnumEventType::REMOVE_WAIT);
    if (answer.nret() != 0) {
        m_dispatcher->dispatch(EnumEventType::ERROR_CODE, answer.nret());
        return;
    }
    if (!m_mineModel->userMineInfo) {
        // The purchase stands; its counters start with it.
        m_mineModel->userMineInfo = std::make_shared<MineBattleInfo>();
    }
    OneMineBattleInfo& counters = m_mineModel->userMineInfo->dictInfo[answer.nminequality()];
    counters.quality = answer.nminequality();
    counters.remainAttackCount = answer.nattackcount();
    counters.buyCount = platform::num::toInt32(counters.buyCount + 1.0);
    m_dispatcher->dispatch(EnumEventType::UPDATE_MINEINFO);
}

} // namespace vexar
