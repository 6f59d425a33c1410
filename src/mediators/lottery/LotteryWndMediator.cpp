#include "mediators/lottery/LotteryWndMediator.h"

#include "enums/EnumEventType.h"
#include "models/LotteryModel.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"

namespace vexar {

LotteryWndMediator::LotteryWndMediator() {
    onClick(LotteryWnd::CLICK_CLOSE, [this] { closeView({.keepHidden = true}); });
    onClick(LotteryWnd::CLICK_RETURN, [this] { closeView({.keepHidden = true}); });
    onClick(LotteryWnd::CLICK_LIST, [this] { m_dispatcher->dispatch(EnumEventType::SHOW_LOTTERYTODAYRECORD); });
    onClick(LotteryWnd::CLICK_RECORD, [this] { m_dispatcher->dispatch(EnumEventType::SHOW_LOTTERYLASTRECORD); });
    onClick(LotteryWnd::CLICK_PLAYINFO, [this] { m_dispatcher->dispatch(EnumEventType::SHOW_LOTTERY_INFO); });
    onClick(LotteryWnd::CLICK_TRY, [this] {
        if (m_lotteryModel->lotteryvo.nremaincount > 0) {
            m_dispatcher->dispatch(EnumEventType::SHOW_LOTTERYDRAW);
        } else {
            m_dispatcher->dispatch(EnumEventType::SHOW_STUDIO);
        }
    });
}

void LotteryWndMediator::onInject(platform::Injector& injector) { injector.inject(m_lotteryModel); }

void LotteryWndMediator::onWire(platform::Wiring& wiring) {
    wiring.on(EnumEventType::UPDATE_LOTTERY, [this] { onUpdate(); });
    wiring.on(EnumEventType::UPDATE_LOTTERY_TODAYREC, [this] { onUpdate(); });
    wiring.on(EnumEventType::UPDATE_COLLECT, [this](const std::shared_ptr<CollectVO>&) { updateStudio(); });
}

void LotteryWndMediator::onUpdate() {
    if (view()) {
        view()->setData(m_lotteryModel->lotteryvo);
    }
}

void LotteryWndMediator::updateStudio() {
    if (view()) {
        view()->updateCount(m_lotteryModel->lotteryvo);
    }
}

} // namespace vexar
