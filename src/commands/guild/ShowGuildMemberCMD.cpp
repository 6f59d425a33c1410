/*
 * Sorts the model's member list, shows it together with the player's own entry and requests the
 * list when none is held.
 */
#include "commands/guild/ShowGuildMemberCMD.h"

#include "models/GuildModel.h"
#include "models/vo/GuildInfoVO.h"
#include "models/vo/GuildMemberVO.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "services/ids/GuildIds.h"
#include "uis/guild/GuildMemberWnd.h"
#include "views/TQViewManager.h"
#include "views/WindowOpener.h"

namespace vexar {

void ShowGuildMemberCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_viewManager);
    injector.inject(m_guildModel);
}

void ShowGuildMemberCMD::execute() {
    const auto window = openWindow<GuildMemberWnd>(*m_viewManager, {.modal = true});
    window->setSelfInfo(m_guildModel->selfInfo());
    // Sorts within the model and before the list is read below, so the window receives the members
    // in order.
    m_guildModel->sortMembers();
    const auto& members = m_guildModel->memberVec;
    // The window gets a temporary copy, or an empty list when the model has none, which clears
    // cards left in a cached window.
    window->setData(members ? *members : GuildModel::MemberList{});
    if (!members || members->empty()) {
        m_dispatcher->dispatch(EnumProto::U2CHANEL_NMID_GuildMemberList, 1);
    }
}

} // namespace vexar
