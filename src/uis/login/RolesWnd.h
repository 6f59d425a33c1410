// The role window: the roles the login server lists for the account, two to a line in a scroll
// area, with the role chosen last on this device selected and marked. Confirm raises CLICK with
// LOGIN_ROLE and the selected role, after remembering it under "lastserver" of the local store
// "VexarMobile"; without a selection it does nothing. Opened by ShowRolesCMD and kept in the
// window cache under "RolesWnd"; RolesWndMediator hands the choice to the login.
#pragma once

#include "login/RoleVO.h"
#include "platform/display/Button.h"
#include "platform/display/Sprite.h"
#include "platform/ui/ScrollContainer.h"
#include "uis/common/BaseWnd.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace vexar {

class RoleItemUI;

class RolesWnd : public BaseWnd {
public:
    // Carries the confirmed role.
    static constexpr ClickKind<std::shared_ptr<RoleVO>> LOGIN_ROLE{"LOGIN_ROLE"};
    static constexpr const char* LAST_SERVER_KEY = "lastserver";
    static constexpr double SCROLL_WIDTH = 715;
    static constexpr double SCROLL_HEIGHT = 421;
    static constexpr double COLUMN_STEP = 369;
    static constexpr double LINE_STEP = 135;

    // Built centred on the 960 x 640 design screen.
    RolesWnd();

    // One row per role, in the list's order; the role chosen last on this device starts
    // selected, any earlier selection is dropped.
    void setData(const RoleVO::List& roles);

    // The selected role, or null.
    std::shared_ptr<RoleVO> selectedRole() const;
    const std::vector<std::shared_ptr<RoleItemUI>>& rows() const { return m_rows; }

protected:
    void clickHandler(const std::shared_ptr<ClickVO>& click) override;

private:
    // None when nothing is stored, so that no role counts as chosen before.
    static std::optional<std::int32_t> lastChosenRole();
    void onRoleItemClick(const std::shared_ptr<RoleVO>& role);
    void select(const std::shared_ptr<RoleItemUI>& row);

    std::shared_ptr<platform::Button> m_btnOk;
    std::shared_ptr<platform::ScrollContainer> m_scroll;
    std::vector<std::shared_ptr<RoleItemUI>> m_rows;
    std::shared_ptr<RoleItemUI> m_selected;
};

} // namespace vexar
