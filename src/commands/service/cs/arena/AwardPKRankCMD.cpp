#include "commands/service/cs/arena/AwardPKRankCMD.h"

#include "enums/EnumEventType.h"
#include "models/ArenaModel.h"
#include "models/MailModel.h"
#include "models/SelfModel.h"
#include "models/vo/PlayerVO.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "protocol/arena.pb.h"

namespace vexar {

void AwardPKRankCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_selfModel);
    injector.inject(m_arenaModel);
    injector.inject(m_mailModel);
}

void AwardPKRankCMD::execute(const protocol::Channel2U_AwardPKRank& answer) {
    m_dispatcher->dispatch(EnumEventType::REMOVE_WAIT);
    if (answer.nret() != 0) {
        m_dispatcher->dispatch(EnumEventType::ERROR_CODE, answer.nret());
        return;
    }
    if (m_selfModel->playerVO) {
        m_selfModel->playerVO->bAwardPKRank = true;
    }
    m_arenaModel->selfRank = answer.npkrank();
    m_mailModel->getAllMail(true);
}

} // namespace vexar
