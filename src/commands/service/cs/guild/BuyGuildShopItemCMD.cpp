/*
 * Confirms the exchange to the player, then keeps the own member's purchase records in step, so
 * that the shop reads the new count when it is told to update. EnterGuildAckCMD fills the same
 * records on entry.
 */
#include "commands/service/cs/guild/BuyGuildShopItemCMD.h"

#include "commands/service/cs/WaitedAnswerCMDImpl.h"
#include "common/MessageVO.h"
#include "enums/EnumEventType.h"
#include "global/GlobalString.h"
#include "models/GuildModel.h"
#include "models/vo/GuildMemberVO.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "platform/num/Number.h"
#include "protocol/honorshop.pb.h"
#include "tqfw/util/ObjectPool.h"

namespace vexar {

void BuyGuildShopItemCMD::injectRest(platform::Injector& injector) {
    injector.inject(m_guildModel);
}

void BuyGuildShopItemCMD::answered(const protocol::Channel2U_BuyHonorShopItem& answer) {
    auto alert = ObjectPool::borrow<MessageVO>();
    alert->init(GlobalString::EXCHANGE_OK);
    m_dispatcher->dispatch(EnumEventType::SHOW_ALERT, alert);
    // Held by reference, so the changes below land in the model itself.
    auto& records = m_guildModel->selfInfo()->arrShopRec;
    bool counted = false;
    for (auto& record : records) {
        if (record.nitemid == answer.nitemid()) {
            // Counted on like the runtime's numbers, so a count at the top cannot overflow.
            record.nbuycount = platform::num::toInt32(record.nbuycount + 1.0);
            counted = true;
            break;
        }
    }
    // The first purchase of an entry has no record yet and starts one at 1; an entry with a count
    // of 2 went to 3 in the loop.
    if (!counted) {
        records.push_back({answer.nitemid(), 1});
    }
    m_dispatcher->dispatch(EnumEventType::UPDATE_GUILD_SHOP);
}

} // namespace vexar
