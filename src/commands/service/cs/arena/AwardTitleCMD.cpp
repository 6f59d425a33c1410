/*
 * Marks the title salary as taken, then rebuilds the mail list, in that order so the rebuild sees
 * the flag. Beyond its result code, nothing in the answer is used.
 */
#include "commands/service/cs/arena/AwardTitleCMD.h"

#include "commands/service/cs/WaitedAnswerCMDImpl.h"
#include "models/MailModel.h"
#include "models/SelfModel.h"
#include "models/vo/PlayerVO.h"
#include "platform/container/Injector.h"
#include "protocol/arena.pb.h"

namespace vexar {

void AwardTitleCMD::injectRest(platform::Injector& injector) {
    injector.inject(m_selfModel);
    injector.inject(m_mailModel);
}

void AwardTitleCMD::answered(const protocol::Channel2U_AwardTitle&) {
    if (m_selfModel->playerVO) {
        m_selfModel->playerVO->bAwardTitle = true;
    }
    m_mailModel->getAllMail(true);
}

} // namespace vexar
