#include "commands/service/cs/guildwar/AutoFightGuildWarCMD.h"

#include "enums/EnumEventType.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "protocol/guildwarmap.pb.h"

namespace vexar {

void AutoFightGuildWarCMD::inject(platform::Injector& injector) { m_dispatcher = &injector.dispatcher(); }

void AutoFightGuildWarCMD::execute(const protocol::Channel2U_AutoFightGuildWar& answer) {
    m_dispatcher->dispatch(EnumEventType::REMOVE_WAIT);
    if (answer.nret() != 0) {
        m_dispatcher->dispatch(EnumEventType::ERROR_CODE, answer.nret());
    }
}

} // namespace vexar
