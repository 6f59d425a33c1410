/*
 * Leaves caching and layering to openAccountWindow and supplies the window type, the cache name
 * and the view manager that inject() obtained beforehand.
 */
#include "commands/account/ShowChangePwdCMD.h"

#include "commands/account/AccountWindowOpener.h"
#include "platform/container/Injector.h"
#include "uis/account/ChangePwdWnd.h"

namespace vexar {

void ShowChangePwdCMD::inject(platform::Injector& injector) {
    injector.inject(m_viewManager);
}

void ShowChangePwdCMD::execute() {
    openAccountWindow<ChangePwdWnd>(*m_viewManager, VIEW_NAME);
}

} // namespace vexar
