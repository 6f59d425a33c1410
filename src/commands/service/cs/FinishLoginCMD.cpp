#include "commands/service/cs/FinishLoginCMD.h"

#include "enums/EnumEventType.h"
#include "models/MailModel.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"

namespace vexar {

void FinishLoginCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_mailModel);
}

// NOTE: the tutorial's step placement and report join this command with the tutorial.
void FinishLoginCMD::execute() {
    m_dispatcher->dispatch(EnumEventType::REMOVE_WAIT);
    m_mailModel->getAllMail();
}

} // namespace vexar
