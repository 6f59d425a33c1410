/*
 * Applies a VIP push by comparing the table rows of the old and the new level. The old row has to
 * be looked up before the player's level is overwritten, as it gives the allowance that
 * growDailyBattles starts from. UPDATE_VIP goes out last, so its listeners read the finished
 * state.
 */
#include "commands/service/cs/vip/VipLevelCMD.h"

#include "configs/VipConfig.h"
#include "enums/EnumEventType.h"
#include "models/DailyBattleModel.h"
#include "models/SelfModel.h"
#include "models/vo/CollectVO.h"
#include "models/vo/DailyBattleDataVO.h"
#include "models/vo/PlayerVO.h"
#include "models/vo/VipVO.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "platform/log/Log.h"
#include "protocol/pay.pb.h"

namespace vexar {

void VipLevelCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_selfModel);
    injector.inject(m_vipConfig);
    injector.inject(m_dailyBattleModel);
}

void VipLevelCMD::execute(const protocol::Channel2U_VipLevel& push) {
    PlayerVO& player = *m_selfModel->playerVO;
    const auto oldRow = m_vipConfig->getVIPByID(player.vipLevel);
    const auto newRow = m_vipConfig->getVIPByID(push.nlevel());
    if (!newRow) {
        // The level and the amounts are still the server's; only what the row grants is unknown.
        platform::logWarning("VipLevelCMD: the VIP table has no level " + std::to_string(push.nlevel()));
    } else {
        // A level without a row, such as one from before any VIP level, counts as an allowance of
        // 0.
        growDailyBattles(oldRow ? oldRow->dailyBattleTimes : 0, newRow->dailyBattleTimes);
        if (m_selfModel->collectVO) {
            m_selfModel->collectVO->maxCount = newRow->pressTime;
        }
    }
    player.vipLevel = push.nlevel();
    player.totalpay = push.ntotalpay();
    player.timepay = push.ntimepay();
    player.daypay = push.ndaypay();
    m_dispatcher->dispatch(EnumEventType::UPDATE_VIP);
}

// The battles fought today stay fought; the larger allowance adds to what remains.
void VipLevelCMD::growDailyBattles(std::int32_t oldTimes, std::int32_t newTimes) const {
    // An equal or smaller allowance changes nothing, so a push never takes battles away.
    if (newTimes <= oldTimes) {
        return;
    }
    for (const auto& counter : m_dailyBattleModel->dailyBattleData) {
        if (counter) {
            // With 5 battles allowed and 2 left, 3 are used; a new allowance of 8 leaves 5. The
            // subtraction is done in 64 bits so that it cannot overflow.
            const std::int64_t used = static_cast<std::int64_t>(oldTimes) - counter->nremaincount;
            counter->nremaincount = static_cast<std::int32_t>(newTimes - used);
        }
    }
}

} // namespace vexar
