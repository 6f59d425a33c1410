/*
 * Sends the request to disband the player's guild, with the typed password as its proof.
 */
#include "mediators/guild/GuildDismissWndMediator.h"

#include "global/GlobalString.h"
#include "models/GuildModel.h"
#include "models/vo/GuildInfoVO.h"
#include "models/vo/GuildMemberVO.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "services/ids/GuildIds.h"
#include "uis/guild/ManageGuildParam.h"

namespace vexar {

GuildDismissWndMediator::GuildDismissWndMediator() {
    onClick(GuildDismissWnd::CLICK_CLOSE, [this] { closeView({.keepHidden = true}); });
    onClick(GuildDismissWnd::CLICK_OK, [this](const std::string& password) { send(password); });
}

void GuildDismissWndMediator::onInject(platform::Injector& injector) { injector.inject(m_guildModel); }

// The guild id comes from the guild's record and the user id from the player's member record, so
// both have to be loaded. Nothing closes the dialog after the dispatch, so another password can be
// entered if this one is refused.
void GuildDismissWndMediator::send(const std::string& password) {
    // Only emptiness is tested here; whether the password is right is not decided in this class.
    if (!check(!password.empty(), GlobalString::NEED_INPUT_PWD)) {
        return;
    }
    m_dispatcher->dispatch(EnumProto::U2CHANEL_NMID_ManageGuildMember,
                           ManageGuildParam{.guilddbid = m_guildModel->selfGuildInfo()->nguilddbid,
                                            .type = ManageGuildParam::DISMISS,
                                            .userdbid = m_guildModel->selfInfo()->nuserdbid, .pwd = password});
}

} // namespace vexar
