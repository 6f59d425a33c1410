/*
 * Writes the pushed winners into the same slots that HelloInfoCMD fills for today, then announces
 * the change.
 */
#include "commands/service/cs/lottery/TodayBingoHelloCMD.h"

#include "commands/service/cs/lottery/LotterySlots.h"
#include "enums/EnumEventType.h"
#include "models/LotteryModel.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "protocol/lottery.pb.h"

namespace vexar {

void TodayBingoHelloCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_lotteryModel);
}

void TodayBingoHelloCMD::execute(const protocol::Channel2U_TodayBingoHello& push) {
    // The shift is decided anew from this push's own first entry. The returned slots are not
    // needed, since nothing is blanked here.
    LotterySlots::fill(m_lotteryModel->lotteryvo.vtodayday, push.vtodayday(), LotterySlots::shifted(push.vtodayday()),
                       "today's list");
    m_dispatcher->dispatch(EnumEventType::UPDATE_LOTTERY_TODAYBINGO);
}

} // namespace vexar
