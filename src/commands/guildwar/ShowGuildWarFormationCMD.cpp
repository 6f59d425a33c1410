/*
 * Prepares the shared war state and then opens the formation window on it. The automatic sign-up
 * level is taken from the VIP table, and sign-up ids still waiting are matched with guild members.
 * Both steps come before the window is filled, and the request at the end depends on their result.
 */
#include "commands/guildwar/ShowGuildWarFormationCMD.h"

#include "configs/VipConfig.h"
#include "models/GuildModel.h"
#include "models/GuildWarModel.h"
#include "models/WarMembers.h"
#include "models/vo/GuildWarVO.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "services/ids/GuildWarIds.h"
#include "uis/guildwar/GuildWarFormationWnd.h"
#include "views/TQViewManager.h"
#include "views/WindowOpener.h"

namespace vexar {

void ShowGuildWarFormationCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_viewManager);
    injector.inject(m_guildModel);
    injector.inject(m_guildWarModel);
    injector.inject(m_vipConfig);
}

void ShowGuildWarFormationCMD::execute() {
    const auto& state = m_guildWarModel->guildWarVO;
    // Written into the model's own state, so other readers of the war state see the level too.
    state->autoSignupLevel = m_vipConfig->autoSignGuildWarLevel();
    // NOTE: a sign-up push that came before the guild's member list named nobody yet; its ids
    // meet the members now that the list is there.
    if (state->vecMember.empty() && !state->vecSignedUpIds.empty() && m_guildModel->memberVec) {
        // Runs only while no member is resolved, so a list already filled is not replaced. Without
        // a member list the ids stay in place for a later opening.
        state->vecMember = WarMembers::signedUp(*m_guildModel->memberVec, state->vecSignedUpIds);
    }
    openWindow<GuildWarFormationWnd>(*m_viewManager, {.modal = true}, [&](GuildWarFormationWnd& window) {
        window.setData(state);
        window.setSelfData(m_guildModel->userGuildVO);
    });
    // Tested after the matching above: ids that found their members make the request unnecessary,
    // while ids that matched nobody still lead to it.
    if (state->vecMember.empty()) {
        m_dispatcher->dispatch(EnumProto::U2CHANEL_NMID_GuildWarRec);
    }
}

} // namespace vexar
