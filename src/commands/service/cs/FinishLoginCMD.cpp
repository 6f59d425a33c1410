#include "commands/service/cs/FinishLoginCMD.h"

#include "enums/EnumEventType.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"

namespace vexar {

void FinishLoginCMD::inject(platform::Injector& injector) { m_dispatcher = &injector.dispatcher(); }

// NOTE: the tutorial's step placement and report, and the first check of mail and notices, join
// this command with the tutorial and the mail.
void FinishLoginCMD::execute() { m_dispatcher->dispatch(EnumEventType::REMOVE_WAIT); }

} // namespace vexar
