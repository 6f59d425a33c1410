#include "commands/service/cs/guild/UpdateGuildMemberCMD.h"

#include "enums/EnumEventType.h"
#include "enums/EnumGuildMemberType.h"
#include "models/GuildModel.h"
#include "models/vo/GuildMemberVO.h"
#include "models/vo/PlayerId.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "protocol/guild.pb.h"

namespace vexar {

void UpdateGuildMemberCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_guildModel);
}

void UpdateGuildMemberCMD::execute(const protocol::Channel2U_UpdataGuildMember& answer) {
    // NOTE: only a member's entry waits for the member list (the model drops it until then); the
    // own record and the applicants follow the push at once.
    const auto& member = answer.tmember();
    if (m_guildModel->isSelf(playerIdOf(member.nuserdbid()))) {
        m_guildModel->setMemberInfo(*m_guildModel->selfInfo(), member);
        m_dispatcher->dispatch(EnumEventType::UPDATE_GUILDMEMBER, 1);
    } else if (member.emembertype() == EnumGuildMemberType::guildmembertype_applicant) {
        m_guildModel->addOrUpdateApplicant(member);
    } else if (member.emembertype() == EnumGuildMemberType::guildmembertype_none) {
        m_guildModel->removeMemberOrApplicant(playerIdOf(member.nuserdbid()));
    } else {
        m_guildModel->addOrUpdateMember(member);
    }
}

} // namespace vexar
