/*
 * Tests the player's role and then raises the event that opens the matching dialog. This class
 * sends no request directly: the dialogs are opened by events, and the leave request waits inside
 * the confirmation box. A failed check() shows its message and ends the tap there.
 */
#include "mediators/guild/GuildManageWndMediator.h"

#include "common/MessageVO.h"
#include "enums/EnumEventType.h"
#include "enums/EnumGuildMemberType.h"
#include "global/GlobalString.h"
#include "models/GuildModel.h"
#include "models/vo/GuildInfoVO.h"
#include "models/vo/GuildMemberVO.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "services/ids/GuildIds.h"
#include "tqfw/util/ObjectPool.h"

namespace vexar {

GuildManageWndMediator::GuildManageWndMediator() {
    onClick(GuildManageWnd::CLICK_CLOSE, [this] { closeView({.keepHidden = true}); });
    // The test shuts out plain members instead of naming the roles allowed, so a role added later
    // would pass here and at the applicants button.
    onClick(GuildManageWnd::CLICK_DECLARATION, [this] {
        if (check(role() != EnumGuildMemberType::guildmembertype_member, GlobalString::NO_AUTHORIZATION)) {
            m_dispatcher->dispatch(EnumEventType::SHOW_GUILDAD);
        }
    });
    onClick(GuildManageWnd::CLICK_PASSWORD, [this] {
        if (check(role() == EnumGuildMemberType::guildmembertype_king, GlobalString::NO_AUTHORIZATION)) {
            m_dispatcher->dispatch(EnumEventType::SHOW_GUILDPWD);
        }
    });
    onClick(GuildManageWnd::CLICK_APPLICANT, [this] {
        if (check(role() != EnumGuildMemberType::guildmembertype_member, GlobalString::NO_AUTHORIZATION)) {
            m_dispatcher->dispatch(EnumEventType::SHOW_GUILDAPPLICANT);
        }
    });
    onClick(GuildManageWnd::CLICK_DISMISS, [this] { dismiss(); });
    // Leaving has no role test; whoever taps it gets the question.
    onClick(GuildManageWnd::CLICK_QUIT, [this] { confirmQuit(); });
}

void GuildManageWndMediator::onInject(platform::Injector& injector) { injector.inject(m_guildModel); }

std::int32_t GuildManageWndMediator::role() { return m_guildModel->selfInfo()->emembertype; }

// The role is tested before the member count, so an officer is told about the missing right
// whatever the size of the guild. A leader with a count of 5 gets the GUILD_DISMISS message; with
// a count of 1 the dialog opens.
void GuildManageWndMediator::dismiss() {
    if (!check(role() == EnumGuildMemberType::guildmembertype_king, GlobalString::NO_AUTHORIZATION)) {
        return;
    }
    if (check(m_guildModel->selfGuildInfo()->nmembercount <= 1, GlobalString::GUILD_DISMISS)) {
        m_dispatcher->dispatch(EnumEventType::SHOW_GUILDDISMISS);
    }
}

// The guild id is read when the box is built and travels in the deferred event, so confirming does
// not look at the model again.
void GuildManageWndMediator::confirmQuit() {
    auto confirm = ObjectPool::borrow<MessageVO>();
    confirm->init(GlobalString::CONFIRM_QUIT_GUILD, true,
                  platform::DeferredEvent::of(EnumProto::U2CHANEL_NMID_CancelGuild,
                                              m_guildModel->selfGuildInfo()->nguilddbid));
    m_dispatcher->dispatch(EnumEventType::SHOW_ALERT, confirm);
}

} // namespace vexar
