/*
 * Marks the arena rank reward as taken and stores the rank from the answer. The mail list is
 * rebuilt last, so that the rebuild finds the flag and the rank already up to date.
 */
#include "commands/service/cs/arena/AwardPKRankCMD.h"

#include "commands/service/cs/WaitedAnswerCMDImpl.h"
#include "models/ArenaModel.h"
#include "models/MailModel.h"
#include "models/SelfModel.h"
#include "models/vo/PlayerVO.h"
#include "platform/container/Injector.h"
#include "protocol/arena.pb.h"

namespace vexar {

void AwardPKRankCMD::injectRest(platform::Injector& injector) {
    injector.inject(m_selfModel);
    injector.inject(m_arenaModel);
    injector.inject(m_mailModel);
}

void AwardPKRankCMD::answered(const protocol::Channel2U_AwardPKRank& answer) {
    if (m_selfModel->playerVO) {
        m_selfModel->playerVO->bAwardPKRank = true;
    }
    m_arenaModel->selfRank = answer.npkrank();
    m_mailModel->getAllMail(true);
}

} // namespace vexar
