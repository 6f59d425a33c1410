/*
 * Copies the answer into the shared war state in place and raises no event.
 */
#include "commands/service/cs/guildwar/EnterGuildWarCMD.h"

#include "commands/service/cs/WaitedAnswerCMDImpl.h"
#include "models/GuildWarModel.h"
#include "models/vo/GuildWarVO.h"
#include "platform/container/Injector.h"
#include "protocol/guildwarroom.pb.h"

namespace vexar {

void EnterGuildWarCMD::injectRest(platform::Injector& injector) {
    injector.inject(m_guildWarModel);
}

void EnterGuildWarCMD::answered(const protocol::Channel2U_EnterGuildWar& answer) {
    auto& state = *m_guildWarModel->guildWarVO;
    state.inspire = answer.ninspire();
    // GuildWarRoomInfoCMD reads this stage to choose the window it opens, so it has to be stored
    // before the war room push is handled.
    state.nwarstate = answer.nwarstate();
    state.npineerfightendtime = answer.npineerfightendtime();
}

} // namespace vexar
