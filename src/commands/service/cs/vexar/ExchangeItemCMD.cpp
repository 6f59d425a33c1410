/*
 * Fills a pooled message with the fixed exchange success text and dispatches it as an alert. The
 * fields of the answer are not read and no player state is touched here.
 */
#include "commands/service/cs/vexar/ExchangeItemCMD.h"

#include "commands/service/cs/WaitedAnswerCMDImpl.h"
#include "common/MessageVO.h"
#include "enums/EnumEventType.h"
#include "global/GlobalString.h"
#include "platform/events/EventDispatcher.h"
#include "protocol/honorshop.pb.h"
#include "tqfw/util/ObjectPool.h"

namespace vexar {

void ExchangeItemCMD::answered(const protocol::Channel2U_BuyHonorShopItem&) {
    auto alert = ObjectPool::borrow<MessageVO>();
    alert->init(GlobalString::EXCHANGE_OK);
    m_dispatcher->dispatch(EnumEventType::SHOW_ALERT, alert);
}

} // namespace vexar
