#include "mediators/lottery/LotteryDrawWndMediator.h"

#include "common/MessageVO.h"
#include "enums/EnumEventType.h"
#include "global/GlobalString.h"
#include "models/LotteryModel.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "services/ids/LotteryIds.h"
#include "tqfw/util/ObjectPool.h"

namespace vexar {

LotteryDrawWndMediator::LotteryDrawWndMediator()
    : m_paidRequests("LotteryDrawWndMediator", {EnumProto::U2CHANEL_NMID_OpenHello.name()}) {
    onClick(LotteryDrawWnd::CLICK_CLOSE, [this] { closeView({.keepHidden = true}); });
    onClick(LotteryDrawWnd::CLICK_RETURN, [this] { closeView({.keepHidden = true}); });
}

void LotteryDrawWndMediator::onInject(platform::Injector& injector) {
    injector.inject(m_lotteryModel);
    m_paidRequests.listen(injector);
}

void LotteryDrawWndMediator::onWire(platform::Wiring& wiring) {
    wiring.on(EnumEventType::UPDATE_LOTTERY_TODAYREC, [this] { onUpdate(); });
}

void LotteryDrawWndMediator::onRegister() {
    viewConnections() += view()->addSignalListener(LotteryDrawWnd::CLICK_LOTTERYDRAW, [this](const std::any&) { draw(); });
}

void LotteryDrawWndMediator::draw() {
    if (!m_paidRequests.takesTaps()) {
        return;
    }
    if (m_lotteryModel->lotteryvo.nremaincount > 0) {
        m_dispatcher->dispatch(EnumProto::U2CHANEL_NMID_OpenHello);
        return;
    }
    auto message = ObjectPool::borrow<MessageVO>();
    message->init(GlobalString::LOTTERY_NOT_ENOUGH);
    m_dispatcher->dispatch(EnumEventType::SHOW_ALERT, message);
}

void LotteryDrawWndMediator::onUpdate() {
    if (view()) {
        view()->setData(m_lotteryModel->lotteryvo, true);
    }
}

} // namespace vexar
