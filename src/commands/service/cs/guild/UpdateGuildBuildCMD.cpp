/*
 * Applies a pushed building level to the model first and raises the event second, so listeners
 * read the new level.
 */
#include "commands/service/cs/guild/UpdateGuildBuildCMD.h"

#include "enums/EnumEventType.h"
#include "models/GuildModel.h"
#include "models/vo/GuildBuildVO.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "protocol/guild.pb.h"

namespace vexar {

void UpdateGuildBuildCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_guildModel);
}

void UpdateGuildBuildCMD::execute(const protocol::Channel2U_UpdateGuildBuild& answer) {
    const auto building = m_guildModel->build(answer.tbuild().nbuildtype());
    // Returning here also skips the event, since nothing has changed for the windows to show.
    if (!building) {
        return;
    }
    building->level = answer.tbuild().nbuildlv();
    m_dispatcher->dispatch(EnumEventType::UPDATE_GUILDINFO);
}

} // namespace vexar
