#include "mediators/login/RolesWndMediator.h"

#include "login/RoleVO.h"
#include "platform/events/EventDispatcher.h"
#include "services/ids/LoginIds.h"

namespace vexar {

RolesWndMediator::RolesWndMediator() {
    onClick(RolesWnd::LOGIN_ROLE, [this](const std::shared_ptr<RoleVO>& role) { choose(role); });
}

void RolesWndMediator::choose(const std::shared_ptr<RoleVO>& role) {
    if (!role) {
        return;
    }
    closeView();
    m_dispatcher->dispatch(EnumProto::U2LS_NMID_ChooseRoleLogin, role);
}

} // namespace vexar
