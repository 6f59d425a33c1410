/*
 * Stores the result of a successful draw in the shared lottery record, announces it, and adds a
 * toast when the draw won something.
 */
#include "commands/service/cs/lottery/OpenHelloCMD.h"

#include "commands/service/cs/WaitedAnswerCMDImpl.h"
#include "common/MessageVO.h"
#include "enums/EnumEventType.h"
#include "global/GlobalString.h"
#include "models/LotteryModel.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "protocol/lottery.pb.h"
#include "tqfw/util/ObjectPool.h"

namespace vexar {

void OpenHelloCMD::injectRest(platform::Injector& injector) {
    injector.inject(m_lotteryModel);
}

void OpenHelloCMD::answered(const protocol::Channel2U_OpenHello& answer) {
    LotteryVO& lottery = m_lotteryModel->lotteryvo;
    // Taken from the answer and not counted down here, so the record follows the server's figure.
    lottery.nremaincount = answer.nremaincount();
    lottery.vtodayrec.push_back(answer.nhellonum());
    // Raised after both writes, so listeners that read the record find the new number and count.
    m_dispatcher->dispatch(EnumEventType::UPDATE_LOTTERY_TODAYREC);
    if (answer.naward() > 0) {
        auto message = ObjectPool::borrow<MessageVO>();
        message->init(GlobalString::generateString(GlobalString::LOTTERY_LUCK_AWARD, answer.naward()));
        m_dispatcher->dispatch(EnumEventType::SHOW_ALERT, message);
    }
}

} // namespace vexar
