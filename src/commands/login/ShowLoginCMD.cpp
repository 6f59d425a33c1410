#include "commands/login/ShowLoginCMD.h"

#include "login/LoginModel.h"
#include "platform/container/Injector.h"
#include "uis/login/LoginWnd.h"
#include "views/TQViewManager.h"

namespace vexar {

void ShowLoginCMD::inject(platform::Injector& injector) {
    injector.inject(m_loginModel);
    injector.inject(m_viewManager);
}

void ShowLoginCMD::execute() {
    m_loginModel->restoreAccount();
    m_viewManager->addView(std::make_shared<LoginWnd>(m_loginModel->account), TQViewManager::UI_LAYER,
                           {.modal = true, .hideOthers = false});
}

} // namespace vexar
