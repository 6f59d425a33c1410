/*
 * Collects the pieces of a list in the model's gathering slot for its type, so members and
 * applicants can arrive interleaved without mixing. A piece is first checked for guild and type,
 * then its players are merged by id. The last piece hands the slot's content to takeList and
 * raises the update.
 */
#include "commands/service/cs/guild/GuildMemberListAckCMD.h"

#include "commands/service/cs/WaitedAnswerCMDImpl.h"
#include "enums/EnumEventType.h"
#include "models/GuildModel.h"
#include "models/vo/GuildMemberVO.h"
#include "models/vo/UserGuildVO.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "platform/log/Log.h"
#include "protocol/guild.pb.h"

#include <algorithm>

namespace vexar {

void GuildMemberListAckCMD::injectRest(platform::Injector& injector) {
    injector.inject(m_guildModel);
}

void GuildMemberListAckCMD::answered(const protocol::Channel2U_AllGuildMember& answer) {
    if (!m_guildModel->userGuildVO || answer.nguilddbid() != m_guildModel->userGuildVO->nguilddbid) {
        return;
    }
    const std::int32_t type = answer.ntype();
    // Checked before gathering is indexed, so an unknown type never opens a slot.
    if (type != 0 && type != 1) {
        platform::logWarning("GuildMemberListAckCMD: a list of the type " + std::to_string(type) + " is dropped");
        return;
    }
    auto& gathered = m_guildModel->gathering[type];
    for (const auto& message : answer.vmembers()) {
        auto record = std::make_shared<GuildMemberVO>();
        m_guildModel->setMemberInfo(*record, message);
        if (m_guildModel->isSelf(record->nuserdbid)) {
            const auto& previous = m_guildModel->selfInfo();
            // These three are copied before setSelfInfo takes the new record; after that call
            // selfInfo() could no longer supply the old values.
            record->arrDevote = previous->arrDevote;
            record->arrShopRec = previous->arrShopRec;
            record->bSignup = previous->bSignup;
            m_guildModel->setSelfInfo(record);
        }
        // A piece sent again names its players again: each stays once, in his latest record.
        const auto same = std::ranges::find_if(gathered, [&](const auto& held) {
            return held && held->nuserdbid == record->nuserdbid;
        });
        // A piece with players 7, 9 followed by one with 9, 12 gives 7, 9, 12, with 9 in its old
        // place.
        if (same != gathered.end()) {
            *same = std::move(record);
        } else {
            gathered.push_back(std::move(record));
        }
    }
    if (answer.bfinished() <= 0) {
        return;
    }
    auto list = std::make_shared<GuildModel::MemberList>(std::move(gathered));
    // gathered refers to the slot erased here and must not be used afterwards; the next list of
    // this type starts empty.
    m_guildModel->gathering.erase(type);
    m_guildModel->takeList(type, std::move(list));
    m_dispatcher->dispatch(EnumEventType::UPDATE_GUILDMEMBER, type);
}

} // namespace vexar
