#include "mediators/login/RolesWndMediator.h"

#include "common/ClickVO.h"
#include "login/RoleVO.h"
#include "platform/container/Injector.h"
#include "platform/container/Wiring.h"
#include "platform/events/EventDispatcher.h"
#include "services/EnumProto.h"
#include "uis/login/RolesWnd.h"
#include "views/TQViewManager.h"

namespace vexar {

void RolesWndMediator::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_viewManager);
}

void RolesWndMediator::wire(platform::Wiring& wiring) {
    wiring.onViewAdded<RolesWnd>([this](const std::shared_ptr<RolesWnd>& window) { onAdded(window); });
    wiring.onViewRemoved<RolesWnd>([this](const std::shared_ptr<RolesWnd>&) { onRemoved(); });
}

void RolesWndMediator::onAdded(const std::shared_ptr<RolesWnd>& window) {
    m_viewConnections.disconnectAll();
    m_view = window;
    m_viewConnections += window->addSignalListener(BaseWnd::CLICK, [this](const std::any& value) { onClick(value); });
}

void RolesWndMediator::onRemoved() {
    m_viewConnections.disconnectAll();
    m_view.reset();
}

void RolesWndMediator::onClick(const std::any& value) {
    const auto click = ClickVO::of(value);
    const auto* role = click ? std::any_cast<std::shared_ptr<RoleVO>>(&click->data) : nullptr;
    if (!m_view || !click || click->type != RolesWnd::LOGIN_ROLE || !role || !*role) {
        return;
    }
    const auto chosen = *role;
    // The removal announces the window's leaving, which forgets it here.
    const auto window = m_view;
    m_viewManager->removeView(window, TQViewManager::UI_LAYER);
    m_dispatcher->dispatch(EnumProto::U2LS_NMID_ChooseRoleLogin, chosen);
}

} // namespace vexar
