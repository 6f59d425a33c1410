#include "mediators/lottery/LotteryTodayListWndMediator.h"

#include "enums/EnumEventType.h"
#include "models/LotteryModel.h"
#include "platform/container/Injector.h"

namespace vexar {

LotteryTodayListWndMediator::LotteryTodayListWndMediator() {
    onClick(LotteryTodayListWnd::CLICK_CLOSE, [this] { closeView({.release = true}); });
}

void LotteryTodayListWndMediator::onInject(platform::Injector& injector) { injector.inject(m_lotteryModel); }

void LotteryTodayListWndMediator::onWire(platform::Wiring& wiring) {
    wiring.on(EnumEventType::UPDATE_LOTTERY_TODAYBINGO, [this] { updateStudio(); });
}

void LotteryTodayListWndMediator::updateStudio() {
    if (view()) {
        view()->setData(m_lotteryModel->lotteryvo.vtodayday);
    }
}

} // namespace vexar
