#include "commands/login/ShowRolesCMD.h"

#include "common/MessageVO.h"
#include "enums/EnumEventType.h"
#include "global/GlobalString.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "tqfw/util/ObjectPool.h"
#include "uis/login/RolesWnd.h"
#include "views/WindowOpener.h"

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
    openWindow<RolesWnd>(*m_viewManager, {.modal = true},
                         [&roles](RolesWnd& window) { window.setData(roles); });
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
