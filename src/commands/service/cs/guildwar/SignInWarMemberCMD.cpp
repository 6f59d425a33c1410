/*
 * Stores who signed up for the war and derives the member records from the guild's list. Ids and
 * records are both kept in the war state, and both are replaced by each push.
 */
#include "commands/service/cs/guildwar/SignInWarMemberCMD.h"

#include "enums/EnumEventType.h"
#include "models/GuildModel.h"
#include "models/GuildWarModel.h"
#include "models/WarMembers.h"
#include "models/vo/GuildWarVO.h"
#include "models/vo/PlayerIdList.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "protocol/guildwarroom.pb.h"

namespace vexar {

void SignInWarMemberCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_guildModel);
    injector.inject(m_guildWarModel);
}

void SignInWarMemberCMD::execute(const protocol::Channel2U_SignInWarMember& push) {
    auto& state = *m_guildWarModel->guildWarVO;
    state.vecSignedUpIds = playerIdsOf(push.vmember());
    // Without a member list the war members become empty instead of keeping those of an earlier
    // push; the ids saved above allow them to be resolved later.
    state.vecMember = m_guildModel->memberVec ? WarMembers::signedUp(*m_guildModel->memberVec, state.vecSignedUpIds)
                                              : WarMembers::MemberList{};
    m_dispatcher->dispatch(EnumEventType::GUILD_WAR_UPDATE_MEMBER);
}

} // namespace vexar
