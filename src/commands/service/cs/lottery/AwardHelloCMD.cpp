#include "commands/service/cs/lottery/AwardHelloCMD.h"

#include "enums/EnumEventType.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "protocol/lottery.pb.h"

namespace vexar {

void AwardHelloCMD::inject(platform::Injector& injector) { m_dispatcher = &injector.dispatcher(); }

void AwardHelloCMD::execute(const protocol::Channel2U_AwardHello& answer) {
    m_dispatcher->dispatch(EnumEventType::REMOVE_WAIT);
    if (answer.nret() != 0) {
        m_dispatcher->dispatch(EnumEventType::ERROR_CODE, answer.nret());
    }
}

} // namespace vexar
