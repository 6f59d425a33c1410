#include "commands/service/cs/guildwar/SetPioneersCMD.h"

#include "enums/EnumEventType.h"
#include "models/GuildWarModel.h"
#include "models/vo/GuildWarVO.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "platform/log/Log.h"
#include "protocol/guildwarroom.pb.h"

#include <algorithm>

namespace vexar {

void SetPioneersCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_guildWarModel);
}

void SetPioneersCMD::execute(const protocol::Channel2U_SetPioneers& answer) {
    m_dispatcher->dispatch(EnumEventType::REMOVE_WAIT);
    if (answer.nret() != 0) {
        m_dispatcher->dispatch(EnumEventType::ERROR_CODE, answer.nret());
        return;
    }
    auto& pioneers = m_guildWarModel->guildWarVO->pioneers;
    pioneers = {};
    const auto given = std::min(pioneers.size(), static_cast<std::size_t>(answer.vpioneers_size()));
    if (static_cast<std::size_t>(answer.vpioneers_size()) > pioneers.size()) {
        platform::logWarning("SetPioneersCMD: pioneer slots beyond the third are dropped");
    }
    for (std::size_t slot = 0; slot < given; ++slot) {
        pioneers[slot] = answer.vpioneers(static_cast<int>(slot));
    }
    m_dispatcher->dispatch(EnumEventType::GUILD_WAR_UPDATE_PIONEERS);
}

} // namespace vexar
