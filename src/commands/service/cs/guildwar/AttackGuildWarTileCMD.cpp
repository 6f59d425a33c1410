#include "commands/service/cs/guildwar/AttackGuildWarTileCMD.h"

#include "enums/EnumEventType.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "protocol/guildwarmap.pb.h"

namespace vexar {

void AttackGuildWarTileCMD::inject(platform::Injector& injector) { m_dispatcher = &injector.dispatcher(); }

void AttackGuildWarTileCMD::execute(const protocol::Channel2U_AttackGuildWarTile& answer) {
    m_dispatcher->dispatch(EnumEventType::REMOVE_WAIT);
    if (answer.ncode() != 0) {
        m_dispatcher->dispatch(EnumEventType::ERROR_CODE, answer.ncode());
    }
}

} // namespace vexar
