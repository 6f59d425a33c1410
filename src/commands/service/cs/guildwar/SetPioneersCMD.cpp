/*
 * Takes over the pioneer slots that the server confirmed, cut to the number the guild has. It
 * writes the same id list as PioneersCMD and raises the same event, so listeners handle both
 * alike.
 */
#include "commands/service/cs/guildwar/SetPioneersCMD.h"

#include "commands/service/cs/WaitedAnswerCMDImpl.h"
#include "enums/EnumEventType.h"
#include "models/GuildWarModel.h"
#include "models/vo/GuildWarVO.h"
#include "models/vo/PlayerIdList.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "platform/log/Log.h"
#include "protocol/guildwarroom.pb.h"

#include <algorithm>
#include <utility>

namespace vexar {

void SetPioneersCMD::injectRest(platform::Injector& injector) {
    injector.inject(m_guildWarModel);
}

void SetPioneersCMD::answered(const protocol::Channel2U_SetPioneers& answer) {
    const auto given = std::min(GuildWarVO::PIONEER_SLOTS, static_cast<std::size_t>(answer.vpioneers_size()));
    if (static_cast<std::size_t>(answer.vpioneers_size()) > GuildWarVO::PIONEER_SLOTS) {
        platform::logWarning("SetPioneersCMD: pioneer slots beyond the third are dropped");
    }
    auto pioneers = playerIdsOf(answer.vpioneers());
    // Cuts the list to its slots: four ids leave the first three, while two stay two and are not
    // filled up.
    pioneers.resize(given);
    // Replaced as a whole before the event, so listeners never see old and new slots mixed.
    m_guildWarModel->guildWarVO->pioneers = std::move(pioneers);
    m_dispatcher->dispatch(EnumEventType::GUILD_WAR_UPDATE_PIONEERS);
}

} // namespace vexar
