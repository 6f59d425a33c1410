/*
 * Shows the cached rules window as it stands, or has a new one build its controls once.
 */
#include "commands/guildwar/ShowGuildWarRuleCMD.h"

#include "platform/container/Injector.h"
#include "uis/guildwar/GuildWarAdWnd.h"
#include "views/TQViewManager.h"
#include "views/WindowOpener.h"

namespace vexar {

void ShowGuildWarRuleCMD::inject(platform::Injector& injector) {
    injector.inject(m_viewManager);
}

void ShowGuildWarRuleCMD::execute() {
    // Asked before openWindow, which makes the missing window; asked afterwards, buildUI would not
    // run.
    const bool isNew = !cachedWindow<GuildWarAdWnd>();
    const auto window = openWindow<GuildWarAdWnd>(*m_viewManager, {.modal = true});
    if (isNew) {
        window->buildUI();
    }
}

} // namespace vexar
