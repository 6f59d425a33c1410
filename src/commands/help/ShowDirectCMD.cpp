/*
 * Gives the topics to a new help window only, then shows the requested topic on new and cached
 * windows alike.
 */
#include "commands/help/ShowDirectCMD.h"

#include "configs/DirectConfig.h"
#include "platform/container/Injector.h"
#include "uis/help/DirectWnd.h"
#include "views/WindowOpener.h"

namespace vexar {

void ShowDirectCMD::inject(platform::Injector& injector) {
    injector.inject(m_viewManager);
    injector.inject(m_directConfig);
}

void ShowDirectCMD::execute(const std::int32_t& id) {
    const bool made = cachedWindow<DirectWnd>() == nullptr;
    const auto window = openWindow<DirectWnd>(*m_viewManager, {.modal = true}, [&](DirectWnd& fresh) {
        if (made) {
            fresh.setData(m_directConfig->vec);
        }
    });
    // Comes last because a new window needs its topics before one can be looked up by id.
    window->showByID(id);
}

} // namespace vexar
