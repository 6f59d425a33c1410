/*
 * Pays the yield into the player's record through a small table that pairs each amount with its
 * field and its label. A missing player record skips the credit, but the alert still appears.
 */
#include "commands/service/cs/mine/AwardMineAckCMD.h"

#include "commands/service/cs/WaitedAnswerCMDImpl.h"
#include "common/MessageVO.h"
#include "enums/EnumEventType.h"
#include "global/GlobalString.h"
#include "models/SelfModel.h"
#include "models/vo/PlayerVO.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "platform/num/Number.h"
#include "protocol/mine.pb.h"
#include "tqfw/util/ObjectPool.h"

#include <string>

namespace vexar {

void AwardMineAckCMD::injectRest(platform::Injector& injector) {
    injector.inject(m_selfModel);
}

void AwardMineAckCMD::answered(const protocol::Channel2U_AwardMine& answer) {
    const auto& player = m_selfModel->playerVO;
    // The pointer to member lets one loop credit whichever of the int32 fields the row names.
    struct Payout {
        std::int32_t amount;
        std::int32_t PlayerVO::*field;
        std::string name;
    };
    // The order decides which amount counts: with 0, 50 and 3 the silver grows by 50 and the gold
    // entry is never reached.
    const Payout payouts[] = {{answer.nawardyueli(), &PlayerVO::yueli, GlobalString::YUELI},
                              {answer.nawardsilver(), &PlayerVO::silver, GlobalString::SILVER},
                              {answer.nawardgold(), &PlayerVO::gold, GlobalString::GOLD}};
    for (const auto& payout : payouts) {
        if (payout.amount <= 0) {
            continue;
        }
        if (player) {
            auto& held = (*player).*payout.field;
            // The sum is made in double because two large int32 values could overflow when added
            // directly.
            held = platform::num::toInt32(static_cast<double>(held) + payout.amount);
        }
        auto alert = ObjectPool::borrow<MessageVO>();
        alert->init(payout.name + "+" + std::to_string(payout.amount));
        m_dispatcher->dispatch(EnumEventType::SHOW_ALERT, alert);
        break;
    }
    // The pointer is null when no player record is loaded, so a listener has to test it.
    m_dispatcher->dispatch(EnumEventType::UPDATE_SELFINFO, player);
}

} // namespace vexar
