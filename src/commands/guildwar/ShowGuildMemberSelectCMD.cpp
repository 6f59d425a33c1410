/*
 * Opens the pioneer picker with the signed-up members from the war state and the slot that the
 * choice is meant for.
 */
#include "commands/guildwar/ShowGuildMemberSelectCMD.h"

#include "models/GuildWarModel.h"
#include "models/vo/GuildWarVO.h"
#include "platform/container/Injector.h"
#include "uis/guildwar/GuildMemberSelectWnd.h"
#include "views/TQViewManager.h"
#include "views/WindowOpener.h"

namespace vexar {

void ShowGuildMemberSelectCMD::inject(platform::Injector& injector) {
    injector.inject(m_viewManager);
    injector.inject(m_guildWarModel);
}

void ShowGuildMemberSelectCMD::execute(const PioneerSlotParam& slot) {
    openWindow<GuildMemberSelectWnd>(*m_viewManager, {.modal = true}, [&](GuildMemberSelectWnd& window) {
        // The candidates come from the shared war state, while the slot comes from the caller.
        // Both are set at each opening, so a cached picker does not keep the slot of an earlier
        // one. The war state must exist by now.
        window.setData(m_guildWarModel->guildWarVO->vecMember);
        window.setSelfInfo(slot.data, slot.index);
    });
}

} // namespace vexar
