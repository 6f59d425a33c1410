#include "commands/service/cs/studio/TakeBuildAwardCMD.h"

#include "commands/service/cs/WaitedAnswerCMDImpl.h"
#include "enums/EnumEventType.h"
#include "models/LotteryModel.h"
#include "models/SelfModel.h"
#include "models/vo/CollectVO.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "protocol/studio.pb.h"

namespace vexar {

void TakeBuildAwardCMD::injectRest(platform::Injector& injector) {
    injector.inject(m_selfModel);
    injector.inject(m_lotteryModel);
}

void TakeBuildAwardCMD::answered(const protocol::Channel2U_TakeBuildAward& answer) {
    // The count is optional in the answer: without it the levies made stay as last told.
    if (answer.has_nawardcount()) {
        m_selfModel->collectVO->count = answer.nawardcount();
    }
    m_lotteryModel->lotteryvo.nremaincount = answer.nsnsaward();
    m_dispatcher->dispatch(EnumEventType::UPDATE_COLLECT, m_selfModel->collectVO);
}

} // namespace vexar
