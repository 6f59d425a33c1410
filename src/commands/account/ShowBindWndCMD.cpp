/*
 * Opens its window through openAccountWindow with the injected view manager, which execute()
 * dereferences and inject() must therefore have set.
 */
#include "commands/account/ShowBindWndCMD.h"

#include "commands/account/AccountWindowOpener.h"
#include "platform/container/Injector.h"
#include "uis/account/BindWnd.h"

namespace vexar {

void ShowBindWndCMD::inject(platform::Injector& injector) {
    injector.inject(m_viewManager);
}

void ShowBindWndCMD::execute() {
    openAccountWindow<BindWnd>(*m_viewManager, VIEW_NAME);
}

} // namespace vexar
