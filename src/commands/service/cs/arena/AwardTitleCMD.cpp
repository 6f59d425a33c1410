#include "commands/service/cs/arena/AwardTitleCMD.h"

#include "enums/EnumEventType.h"
#include "models/MailModel.h"
#include "models/SelfModel.h"
#include "models/vo/PlayerVO.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "protocol/arena.pb.h"

namespace vexar {

void AwardTitleCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_selfModel);
    injector.inject(m_mailModel);
}

void AwardTitleCMD::execute(const protocol::Channel2U_AwardTitle& answer) {
    m_dispatcher->dispatch(EnumEventType::REMOVE_WAIT);
    if (answer.eret() != 0) {
        m_dispatcher->dispatch(EnumEventType::ERROR_CODE, answer.eret());
        return;
    }
    if (m_selfModel->playerVO) {
        m_selfModel->playerVO->bAwardTitle = true;
    }
    m_mailModel->getAllMail(true);
}

} // namespace vexar
