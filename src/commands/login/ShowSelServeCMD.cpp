#include "commands/login/ShowSelServeCMD.h"

#include "global/GlobalConfig.h"
#include "login/LoginModel.h"
#include "login/ZoneVO.h"
#include "models/PlatformModel.h"
#include "platform/container/Injector.h"
#include "platform/log/Log.h"
#include "services/IPlatformService.h"
#include "uis/login/SelectServerWnd.h"
#include "views/TQViewManager.h"

namespace vexar {

void ShowSelServeCMD::inject(platform::Injector& injector) {
    injector.inject(m_loginModel);
    injector.inject(m_platformModel);
    injector.inject(m_viewManager);
}

void ShowSelServeCMD::execute() {
    auto window = std::make_shared<SelectServerWnd>();
    if (GlobalConfig::g_Platform == "xiaomi") {
        m_platformModel->updateRoleData(IPlatformService::ROLE_ZONE_CHOSEN);
    }
    if (!m_loginModel->currZone()) {
        if (m_loginModel->zones.empty()) {
            platform::logWarning("ShowSelServeCMD: no zone is open; the server selection has none to offer");
        } else {
            m_loginModel->currZone(m_loginModel->zones.front());
        }
    }
    window->setData(m_loginModel->currZone(), m_loginModel->zones);
    m_viewManager->addView(window, TQViewManager::UI_LAYER, {.modal = true});
    m_platformModel->login();
}

} // namespace vexar
