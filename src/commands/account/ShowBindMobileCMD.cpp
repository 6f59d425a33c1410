/*
 * Hands the injected view manager and VIEW_NAME to openAccountWindow, which needs the manager, so
 * inject() must run before execute().
 */
#include "commands/account/ShowBindMobileCMD.h"

#include "commands/account/AccountWindowOpener.h"
#include "platform/container/Injector.h"
#include "uis/account/BindMobileWnd.h"

namespace vexar {

void ShowBindMobileCMD::inject(platform::Injector& injector) {
    injector.inject(m_viewManager);
}

void ShowBindMobileCMD::execute() {
    openAccountWindow<BindMobileWnd>(*m_viewManager, VIEW_NAME);
}

} // namespace vexar
