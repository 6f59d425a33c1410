/*
 * Sends the typed declaration as a ManageGuildMember request of type DECLARATION, once the word
 * filter has let it through.
 */
#include "mediators/guild/GuildADWndMediator.h"

#include "configs/WordFilterConfig.h"
#include "global/GlobalString.h"
#include "models/GuildModel.h"
#include "models/vo/GuildMemberVO.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "services/ids/GuildIds.h"
#include "uis/guild/ManageGuildParam.h"

namespace vexar {

GuildADWndMediator::GuildADWndMediator() {
    onClick(GuildAdWnd::CLICK_CLOSE, [this] { closeView({.keepHidden = true}); });
    onClick(GuildAdWnd::CLICK_OK, [this](const std::string& declaration) { send(declaration); });
}

void GuildADWndMediator::onInject(platform::Injector& injector) {
    injector.inject(m_guildModel);
    injector.inject(m_wordFilter);
}

void GuildADWndMediator::send(const std::string& declaration) {
    // check() hands its condition back, so a refused text returns before both the dispatch and the
    // close, and the player can go on editing it.
    if (!check(m_wordFilter->check(declaration), GlobalString::ILLEGAL_WORD)) {
        return;
    }
    // The guild id is taken from the player's own member record at the moment of the tap, so that
    // record has to be loaded by then.
    m_dispatcher->dispatch(EnumProto::U2CHANEL_NMID_ManageGuildMember,
                           ManageGuildParam{.guilddbid = m_guildModel->selfInfo()->nguilddbid,
                                            .type = ManageGuildParam::DECLARATION, .ad = declaration});
    closeView({.keepHidden = true});
}

} // namespace vexar
