/*
 * Converts the pushed daily-battle records into the counters held by the model, using the limits
 * of the player's current VIP level. The VIP row is looked up first, because both the battles left
 * and the cooldown depend on it; without it no counter is touched. Listeners are told to update in
 * either case.
 */
#include "commands/service/cs/dailybattle/DailyBattleDataCMD.h"

#include "configs/VipConfig.h"
#include "enums/EnumEventType.h"
#include "models/DailyBattleModel.h"
#include "models/SelfModel.h"
#include "models/vo/DailyBattleDataVO.h"
#include "models/vo/PlayerVO.h"
#include "models/vo/VipVO.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "platform/log/Log.h"
#include "protocol/dailybattle.pb.h"

#include <algorithm>
#include <string>

namespace vexar {

void DailyBattleDataCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_dailyBattleModel);
    injector.inject(m_selfModel);
    injector.inject(m_vipConfig);
}

void DailyBattleDataCMD::execute(const protocol::Channel2U_DailyBattleData& push) {
    const std::int32_t vipLevel = m_selfModel->playerVO->vipLevel;
    const auto vip = m_vipConfig->getVIPByID(vipLevel);
    if (!vip) {
        platform::logError("DailyBattleDataCMD: the VIP table has no level " + std::to_string(vipLevel) +
                           "; the daily-battle counters are kept");
    } else {
        auto& slots = m_dailyBattleModel->dailyBattleData;
        const auto records = static_cast<std::size_t>(push.vbattles_size());
        if (records != slots.size()) {
            platform::logWarning("DailyBattleDataCMD: " + std::to_string(records) +
                                 " counters pushed, two expected; the first ones fill the slots");
        }
        // The smaller count bounds the loop: with two slots, three records fill both and drop the
        // third, while one record leaves the second slot alone.
        for (std::size_t slot = 0; slot < std::min(records, slots.size()); ++slot) {
            // A slot's object is made on first use and then refilled in place, so holders of the
            // pointer see later pushes.
            if (!slots[slot]) {
                slots[slot] = std::make_shared<DailyBattleDataVO>();
            }
            fill(*slots[slot], push.vbattles(static_cast<int>(slot)), *vip);
        }
    }
    m_dispatcher->dispatch(EnumEventType::UPDATE_DAILYBATTLE);
}

void DailyBattleDataCMD::fill(DailyBattleDataVO& counter, const protocol::msgDailyBattle& record, const VipVO& vip) {
    counter.ntype = record.ntype();
    // The two fields share a name but count opposite things: 5 battles allowed and 2 in the push
    // leave 3.
    counter.nremaincount = vip.dailyBattleTimes - record.nremaincount();
    counter.nlastattacktime = vip.dailyBattleNoCd == 1 ? 0 : record.nlastattacktime();
}

} // namespace vexar
