#include "commands/service/cs/arena/AddChallengeCountAckCMD.h"

#include "enums/EnumEventType.h"
#include "models/ArenaModel.h"
#include "models/SelfModel.h"
#include "models/vo/PlayerVO.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "protocol/arena.pb.h"

namespace vexar {

void AddChallengeCountAckCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_arenaModel);
    injector.inject(m_selfModel);
}

void AddChallengeCountAckCMD::execute(const protocol::Channel2U_AddPKCount& answer) {
    m_dispatcher->dispatch(EnumEventType::REMOVE_WAIT);
    if (answer.eret() != 0) {
        m_dispatcher->dispatch(EnumEventType::ERROR_CODE, answer.eret());
        return;
    }
    if (m_selfModel->playerVO) {
        m_selfModel->playerVO->pkcount = answer.ncount();
    }
    ++m_arenaModel->nbuychallengecount;
    m_dispatcher->dispatch(EnumEventType::UPDATE_CHALLENGEINFO);
}

} // namespace vexar
