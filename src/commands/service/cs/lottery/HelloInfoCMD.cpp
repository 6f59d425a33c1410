/*
 * Closes the wait window, copies the answer into the shared lottery record, announces it, and may
 * then blank part of what it has just written. Both winner lists go through LotterySlots, but only
 * today's can be shifted.
 */
#include "commands/service/cs/lottery/HelloInfoCMD.h"

#include "commands/service/cs/lottery/LotterySlots.h"
#include "enums/EnumEventType.h"
#include "models/LotteryModel.h"
#include "models/vo/RankInfoVO.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "protocol/lottery.pb.h"

namespace vexar {

void HelloInfoCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_lotteryModel);
}

void HelloInfoCMD::execute(const protocol::Channel2U_HelloInfo& answer) {
    m_dispatcher->dispatch(EnumEventType::REMOVE_WAIT);
    LotteryVO& lottery = m_lotteryModel->lotteryvo;
    lottery.nfirsthellobonus = answer.ntodayfirsthellobonus();
    lottery.nremaincount = answer.nremaincount();
    lottery.nyesterdaybiggesthello = answer.nyesterdaybiggesthello();
    // Replaces the numbers held so far, so a second answer does not double them; OpenHelloCMD
    // appends to the same list.
    lottery.vtodayrec.assign(answer.vtodayrec().begin(), answer.vtodayrec().end());
    LotterySlots::fill(lottery.vyesterday, answer.vyesterday(), false, "yesterday's list");
    const auto filled = LotterySlots::fill(lottery.vtodayday, answer.vtodayday(),
                                           LotterySlots::shifted(answer.vtodayday()), "today's list");
    m_dispatcher->dispatch(EnumEventType::UPDATE_LOTTERY);
    if (answer.nflag() == 1) {
        // Blanking ahead of UPDATE_LOTTERY would hide the winners from its listeners. Only slots
        // that fill wrote are touched, and those are known to hold a record.
        for (const std::size_t slot : filled) {
            LotteryModel::blank(*lottery.vtodayday[slot]);
        }
    }
}

} // namespace vexar
