#include "commands/service/cs/vexar/ExchangeItemCMD.h"

#include "common/MessageVO.h"
#include "enums/EnumEventType.h"
#include "global/GlobalString.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "protocol/honorshop.pb.h"
#include "tqfw/util/ObjectPool.h"

namespace vexar {

void ExchangeItemCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
}

void ExchangeItemCMD::execute(const protocol::Channel2U_BuyHonorShopItem& answer) {
    m_dispatcher->dispatch(EnumEventType::REMOVE_WAIT);
    if (answer.nret() != 0) {
        m_dispatcher->dispatch(EnumEventType::ERROR_CODE, answer.nret());
        return;
    }
    auto alert = ObjectPool::borrow<MessageVO>();
    alert->init(GlobalString::EXCHANGE_OK);
    m_dispatcher->dispatch(EnumEventType::SHOW_ALERT, alert);
}

} // namespace vexar
