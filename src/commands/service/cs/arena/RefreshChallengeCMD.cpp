#include "commands/service/cs/arena/RefreshChallengeCMD.h"

#include "enums/EnumEventType.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "protocol/arena.pb.h"

namespace vexar {

void RefreshChallengeCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
}

void RefreshChallengeCMD::execute(const protocol::Channel2U_RefrashPKRank& answer) {
    m_dispatcher->dispatch(EnumEventType::REMOVE_WAIT);
    if (answer.eret() != 0) {
        m_dispatcher->dispatch(EnumEventType::ERROR_CODE, answer.eret());
    }
}

} // namespace vexar
