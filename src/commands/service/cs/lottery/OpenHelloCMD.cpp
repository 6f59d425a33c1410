#include "commands/service/cs/lottery/OpenHelloCMD.h"

#include "common/MessageVO.h"
#include "enums/EnumEventType.h"
#include "global/GlobalString.h"
#include "models/LotteryModel.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "protocol/lottery.pb.h"
#include "tqfw/util/ObjectPool.h"

namespace vexar {

void OpenHelloCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_lotteryModel);
}

void OpenHelloCMD::execute(const protocol::Channel2U_OpenHello& answer) {
    m_dispatcher->dispatch(EnumEventType::REMOVE_WAIT);
    if (answer.nret() != 0) {
        m_dispatcher->dispatch(EnumEventType::ERROR_CODE, answer.nret());
        return;
    }
    LotteryVO& lottery = m_lotteryModel->lotteryvo;
    lottery.nremaincount = answer.nremaincount();
    lottery.vtodayrec.push_back(answer.nhellonum());
    m_dispatcher->dispatch(EnumEventType::UPDATE_LOTTERY_TODAYREC);
    if (answer.naward() > 0) {
        auto message = ObjectPool::borrow<MessageVO>();
        message->init(GlobalString::generateString(GlobalString::LOTTERY_LUCK_AWARD, answer.naward()));
        m_dispatcher->dispatch(EnumEventType::SHOW_ALERT, message);
    }
}

} // namespace vexar
