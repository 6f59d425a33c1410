#include "commands/service/cs/guildwar/EnterGuildWarCMD.h"

#include "enums/EnumEventType.h"
#include "models/GuildWarModel.h"
#include "models/vo/GuildWarVO.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "protocol/guildwarroom.pb.h"

namespace vexar {

void EnterGuildWarCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_guildWarModel);
}

void EnterGuildWarCMD::execute(const protocol::Channel2U_EnterGuildWar& answer) {
    m_dispatcher->dispatch(EnumEventType::REMOVE_WAIT);
    if (answer.nret() != 0) {
        m_dispatcher->dispatch(EnumEventType::ERROR_CODE, answer.nret());
        return;
    }
    auto& state = *m_guildWarModel->guildWarVO;
    state.inspire = answer.ninspire();
    state.nwarstate = answer.nwarstate();
    state.npineerfightendtime = answer.npineerfightendtime();
}

} // namespace vexar
