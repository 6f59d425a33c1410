#include "commands/login/ShowRolesCMD.h"

#include "common/MessageVO.h"
#include "enums/EnumEventType.h"
#include "global/GlobalString.h"
#include "global/GlobalVar.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "tqfw/util/ObjectPool.h"
#include "uis/login/RolesWnd.h"
#include "views/TQViewManager.h"

namespace vexar {

void ShowRolesCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_viewManager);
}

void ShowRolesCMD::execute(const std::vector<std::shared_ptr<RoleVO>>& roles) {
    if (roles.empty()) {
        alertNoRole();
        return;
    }
    auto& cached = GlobalVar::g_Views[VIEW_NAME];
    auto window = std::dynamic_pointer_cast<RolesWnd>(cached);
    if (!window) {
        window = std::make_shared<RolesWnd>();
        cached = window;
    }
    window->setData(roles);
    m_viewManager->addView(window, TQViewManager::UI_LAYER, true, true);
}

// A window without a row to choose would hold the player for good; the way back to the zone
// screen is offered instead.
void ShowRolesCMD::alertNoRole() {
    auto alert = ObjectPool::borrow<MessageVO>();
    alert->init(GlobalString::LOGIN_FAIL2, false,
                platform::DeferredEvent::of(EnumEventType::QUIT_GAME, false));
    m_dispatcher->dispatch(EnumEventType::SHOW_ALERT, alert);
}

} // namespace vexar
