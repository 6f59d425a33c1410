/*
 * Joins the server's order number to the product being paid and starts the payment. The product
 * was put in the platform model beforehand; this command checks it, completes it, has the order
 * recorded and then hands it on.
 */
#include "commands/service/cs/vip/PayOrderAckCMD.h"

#include "common/MessageVO.h"
#include "enums/EnumEventType.h"
#include "global/GlobalString.h"
#include "login/LoginModel.h"
#include "models/PayReceipts.h"
#include "models/PlatformModel.h"
#include "models/SelfModel.h"
#include "models/vo/ChargeVO.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "platform/log/Log.h"
#include "protocol/pay.pb.h"
#include "tqfw/util/ObjectPool.h"

namespace vexar {

void PayOrderAckCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_platformModel);
    injector.inject(m_loginModel);
    injector.inject(m_selfModel);
}

void PayOrderAckCMD::execute(const protocol::Channel2U_PayOrder& answer) {
    // This comes before the checks so that the wait window goes on the failing path too.
    m_dispatcher->dispatch(EnumEventType::REMOVE_WAIT);
    const auto& item = m_platformModel->currItem;
    if (!item || answer.strorder().empty()) {
        platform::logWarning(item ? "PayOrderAckCMD: the order answer has no order number; nothing is paid"
                                  : "PayOrderAckCMD: an order answer with no product being paid; nothing is paid");
        auto alert = ObjectPool::borrow<MessageVO>();
        alert->init(GlobalString::NETWORK_ERR);
        m_dispatcher->dispatch(EnumEventType::SHOW_ALERT, alert);
        return;
    }
    // The number must be in the product before the next two calls, which both read it from there.
    item->orderID = answer.strorder();
    // The order is recorded before the kit starts, so its buyer is already known when a proof of
    // purchase arrives.
    PayReceipts::keepOrder(*m_loginModel, *m_selfModel, item->id, item->orderID);
    m_platformModel->pay(*item);
}

} // namespace vexar
