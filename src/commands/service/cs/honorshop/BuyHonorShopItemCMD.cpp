/*
 * Counts a confirmed purchase on the shop entry and tells the player about it. answered lets
 * countPurchase do the bookkeeping first and uses its result to decide whether the success message
 * appears.
 */
#include "commands/service/cs/honorshop/BuyHonorShopItemCMD.h"

#include "commands/service/cs/WaitedAnswerCMDImpl.h"
#include "common/MessageVO.h"
#include "enums/EnumEventType.h"
#include "global/GlobalString.h"
#include "models/HonorShopModel.h"
#include "models/vo/HonorShopVO.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "platform/log/Log.h"
#include "platform/num/Number.h"
#include "protocol/honorshop.pb.h"
#include "tqfw/util/ObjectPool.h"

#include <string>

namespace vexar {

void BuyHonorShopItemCMD::injectRest(platform::Injector& injector) {
    injector.inject(m_honorShopModel);
}

void BuyHonorShopItemCMD::answered(const protocol::Channel2U_BuyHonorShopItem& answer) {
    // An entry the model does not know ends here with a log line: no count changes, and neither
    // the shop update nor the alert is raised.
    if (!countPurchase(answer.nitemid())) {
        platform::logWarning("BuyHonorShopItemCMD: a purchase of the entry " + std::to_string(answer.nitemid()) +
                             ", which the shop lacks");
        return;
    }
    auto alert = ObjectPool::borrow<MessageVO>();
    alert->init(GlobalString::EXCHANGE_OK);
    m_dispatcher->dispatch(EnumEventType::SHOW_ALERT, alert);
}

// Changes the entry held by the model, for example from 4 to 5, before raising the update, so the
// shop redraws with the new count. Returns false, with nothing changed, if the id is unknown.
bool BuyHonorShopItemCMD::countPurchase(std::int32_t entryId) {
    const auto entry = m_honorShopModel->getHonorShopItemByID(entryId);
    if (!entry) {
        return false;
    }
    // Counted on like the runtime's numbers, so a count at the top cannot overflow.
    entry->buycount = platform::num::toInt32(entry->buycount + 1.0);
    m_dispatcher->dispatch(EnumEventType::UPDATE_HONORSHOP);
    return true;
}

} // namespace vexar
