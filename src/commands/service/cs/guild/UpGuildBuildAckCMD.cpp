#include "commands/service/cs/guild/UpGuildBuildAckCMD.h"

#include "enums/EnumEventType.h"
#include "models/GuildModel.h"
#include "models/vo/GuildBuildVO.h"
#include "models/vo/GuildInfoVO.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "protocol/guild.pb.h"

namespace vexar {

void UpGuildBuildAckCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_guildModel);
}

void UpGuildBuildAckCMD::execute(const protocol::Channel2U_UpGradeGuildBuild& answer) {
    m_dispatcher->dispatch(EnumEventType::REMOVE_WAIT);
    if (answer.nret() != 0) {
        m_dispatcher->dispatch(EnumEventType::ERROR_CODE, answer.nret());
        return;
    }
    if (answer.nguilddbid() != m_guildModel->selfGuildInfo()->nguilddbid) {
        return;
    }
    if (const auto building = m_guildModel->build(answer.nbuildtype())) {
        building->level = answer.nbuildlevel();
    }
}

} // namespace vexar
