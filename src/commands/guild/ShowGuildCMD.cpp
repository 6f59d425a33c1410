/*
 * Brings up the guild home from the player, guild and building data of the models, then marks the
 * player as being in the guild view and hosts the chat panel there. The member list is requested
 * last, when the model has none to offer.
 */
#include "commands/guild/ShowGuildCMD.h"

#include "models/GuildModel.h"
#include "models/SelfModel.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "services/ids/GuildIds.h"
#include "uis/chat/ChatPanel.h"
#include "uis/guild/GuildWnd.h"
#include "views/TQViewManager.h"
#include "views/WindowOpener.h"

namespace vexar {

void ShowGuildCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_viewManager);
    injector.inject(m_guildModel);
    injector.inject(m_selfModel);
}

void ShowGuildCMD::execute() {
    // The window is kept beyond the filling callback because the chat panel is attached to it
    // afterwards.
    const auto window = openWindow<GuildWnd>(*m_viewManager, {.modal = true}, [&](GuildWnd& home) {
        home.setData(m_selfModel->playerVO, m_guildModel->selfGuildInfo(), m_guildModel->selfInfo(),
                     m_guildModel->vecBuild);
    });
    m_guildModel->bInGuild = true;
    // Without a cached chat panel the home opens without one; this command does not create it.
    if (const auto chat = cachedWindow<ChatPanel>()) {
        window->initChat(chat);
    }
    // A null list and an empty one are treated alike. The argument 1 asks for members, where 0
    // asks for applicants.
    if (!m_guildModel->memberVec || m_guildModel->memberVec->empty()) {
        m_dispatcher->dispatch(EnumProto::U2CHANEL_NMID_GuildMemberList, 1);
    }
}

} // namespace vexar
