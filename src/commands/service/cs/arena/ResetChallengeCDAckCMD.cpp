#include "commands/service/cs/arena/ResetChallengeCDAckCMD.h"

#include "enums/EnumEventType.h"
#include "models/SelfModel.h"
#include "models/vo/PlayerVO.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "protocol/arena.pb.h"

namespace vexar {

void ResetChallengeCDAckCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_selfModel);
}

void ResetChallengeCDAckCMD::execute(const protocol::Channel2U_ClearPKCDTime& answer) {
    m_dispatcher->dispatch(EnumEventType::REMOVE_WAIT);
    if (answer.eret() != 0) {
        m_dispatcher->dispatch(EnumEventType::ERROR_CODE, answer.eret());
        return;
    }
    if (m_selfModel->playerVO) {
        m_selfModel->playerVO->pktime = 0;
    }
    m_dispatcher->dispatch(EnumEventType::UPDATE_CHALLENGEINFO);
}

} // namespace vexar
