/*
 * Handles the two outcomes of a management request separately. On success the own guild's
 * hand-over or password change gets its closing events, and other types change nothing here. On
 * refusal the step added here is the removal of a player still listed as an applicant.
 */
#include "commands/service/cs/guild/ManageGuildAckCMD.h"

#include "commands/service/cs/WaitedAnswerCMDImpl.h"
#include "common/MessageVO.h"
#include "enums/EnumEventType.h"
#include "global/GlobalString.h"
#include "models/GuildModel.h"
#include "models/vo/GuildMemberVO.h"
#include "models/vo/PlayerId.h"
#include "models/vo/UserGuildVO.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "protocol/guild.pb.h"
#include "tqfw/util/ObjectPool.h"

#include <algorithm>

namespace vexar {
namespace {

constexpr std::int32_t TRANSFER = 4;
constexpr std::int32_t PASSWORD = 8;

} // namespace

void ManageGuildAckCMD::injectRest(platform::Injector& injector) {
    injector.inject(m_guildModel);
}

void ManageGuildAckCMD::refused(const protocol::Channel2U_ManageGuildMember& answer) {
    const auto& applicants = m_guildModel->applicantVec;
    const PlayerId member = playerIdOf(answer.nmemberdbid());
    // removeMemberOrApplicant also serves for members, so the id must first be found among the
    // applicants; otherwise a refused act on a member could take him off the list. A missing list,
    // the id 0 and null entries count as not found.
    const bool applicant =
        applicants && member != 0 &&
        std::ranges::any_of(*applicants, [&](const auto& entry) { return entry && entry->nuserdbid == member; });
    if (applicant) {
        m_guildModel->removeMemberOrApplicant(member);
    }
}

void ManageGuildAckCMD::answered(const protocol::Channel2U_ManageGuildMember& answer) {
    if (!m_guildModel->userGuildVO || m_guildModel->userGuildVO->nguilddbid != answer.nguilddbid()) {
        return;
    }
    if (answer.nmanagetype() == TRANSFER) {
        m_dispatcher->dispatch(EnumEventType::REMOVE_GUILDTRANSFER);
    } else if (answer.nmanagetype() == PASSWORD) {
        m_dispatcher->dispatch(EnumEventType::REMOVE_GUILDPWD);
        auto alert = ObjectPool::borrow<MessageVO>();
        alert->init(GlobalString::GUILD_PWD_CHANGED);
        m_dispatcher->dispatch(EnumEventType::SHOW_ALERT, alert);
    }
}

} // namespace vexar
