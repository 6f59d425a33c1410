/*
 * Shows the sorted member list and turns the buttons for a chosen member into requests, questions
 * or a dialog. The kick button does two jobs, chosen by the rank of the member. A question carries
 * its finished request as a deferred event, so the ids in it are those of the moment of the tap,
 * even if the list is refreshed while the box is open. The list itself changes only through the
 * model and the update event that follows.
 */
#include "mediators/guild/GuildMemberWndMediator.h"

#include "common/MessageVO.h"
#include "enums/EnumEventType.h"
#include "enums/EnumGuildMemberType.h"
#include "global/GlobalString.h"
#include "models/GuildModel.h"
#include "models/vo/GuildMemberVO.h"
#include "models/vo/UserGuildVO.h"
#include "platform/container/Injector.h"
#include "platform/container/Wiring.h"
#include "platform/display/TextMarkup.h"
#include "platform/events/EventDispatcher.h"
#include "platform/log/Log.h"
#include "services/ids/GuildIds.h"
#include "tqfw/util/ObjectPool.h"
#include "uis/guild/ManageGuildParam.h"

namespace vexar {

GuildMemberWndMediator::GuildMemberWndMediator() {
    onClick(GuildMemberWnd::CLICK_CLOSE, [this] { closeView({.keepHidden = true}); });
    onClick(GuildMemberWnd::CLICK_RETURN, [this] { closeView({.keepHidden = true}); });
    // The member may be null, and the handlers below take a reference, so the tap is dropped here.
    onClick(GuildMemberWnd::CLICK_PROMOTION, [this](const std::shared_ptr<GuildMemberVO>& member) {
        if (member) {
            confirmPromotion(*member);
        }
    });
    // The member goes along as the event's payload, which tells the transfer dialog whom it is
    // about.
    onClick(GuildMemberWnd::CLICK_RANGXIAN, [this](const std::shared_ptr<GuildMemberVO>& member) {
        if (member) {
            m_dispatcher->dispatch(EnumEventType::SHOW_GUILDTRANSFER, member);
        }
    });
    onClick(GuildMemberWnd::CLICK_KICK, [this](const std::shared_ptr<GuildMemberVO>& member) {
        if (member) {
            kickOrDemote(*member);
        }
    });
}

void GuildMemberWndMediator::onInject(platform::Injector& injector) { injector.inject(m_guildModel); }

void GuildMemberWndMediator::onWire(platform::Wiring& wiring) {
    wiring.on(EnumEventType::UPDATE_GUILDMEMBER, [this](std::int32_t type) {
        // Only 1 means the members; 0 announces the applicants and is left to their own window.
        if (type == 1) {
            refresh();
        }
    });
}

void GuildMemberWndMediator::refresh() {
    if (!view()) {
        return;
    }
    // The player's own record goes in first, so the window already has it when setData() brings
    // the rows.
    view()->setSelfInfo(m_guildModel->selfInfo());
    // The sort works on the model's own list, so it has to come before memberVec is read.
    m_guildModel->sortMembers();
    const auto& members = m_guildModel->memberVec;
    view()->setData(members ? *members : GuildModel::MemberList{});
}

// NOTE: the member's name is another player's text; it is escaped before the markup of the box.
void GuildMemberWndMediator::confirmPromotion(const GuildMemberVO& member) {
    // The guild id of a promotion comes from userGuildVO, which can be null, unlike the kick and
    // the demotion, which take it from the member's record.
    if (!m_guildModel->userGuildVO) {
        platform::logWarning("GuildMemberWndMediator: no guild to promote in");
        return;
    }
    auto confirm = ObjectPool::borrow<MessageVO>();
    confirm->init(GlobalString::generateString(GlobalString::CONFIRM_GUILD_PROMOTION, platform::escapeMarkup(member.strusername)),
                  true,
                  platform::DeferredEvent::of(EnumProto::U2CHANEL_NMID_ManageGuildMember,
                                              ManageGuildParam{.guilddbid = m_guildModel->userGuildVO->nguilddbid,
                                                               .type = ManageGuildParam::PROMOTE,
                                                               .userdbid = member.nuserdbid}));
    m_dispatcher->dispatch(EnumEventType::SHOW_ALERT, confirm);
}

// An officer is demoted and anyone else is asked about for a kick, so removing an officer takes
// two rounds: the first tap demotes, and once the refreshed list gives the member a lower rank, a
// second tap brings up the kick question.
void GuildMemberWndMediator::kickOrDemote(const GuildMemberVO& member) {
    if (member.emembertype == EnumGuildMemberType::guildmembertype_officer) {
        m_dispatcher->dispatch(EnumProto::U2CHANEL_NMID_ManageGuildMember,
                               ManageGuildParam{.guilddbid = member.nguilddbid, .type = ManageGuildParam::DEMOTE,
                                                .userdbid = member.nuserdbid});
        return;
    }
    auto confirm = ObjectPool::borrow<MessageVO>();
    // The name is escaped for the same reason as in confirmPromotion(): it goes into the marked-up
    // text of the box.
    confirm->init(GlobalString::generateString(GlobalString::CONFIRM_KICKOUT, platform::escapeMarkup(member.strusername)), true,
                  platform::DeferredEvent::of(EnumProto::U2CHANEL_NMID_ManageGuildMember,
                                              ManageGuildParam{.guilddbid = member.nguilddbid, .type = ManageGuildParam::KICK,
                                                               .userdbid = member.nuserdbid}));
    m_dispatcher->dispatch(EnumEventType::SHOW_ALERT, confirm);
}

} // namespace vexar
