// One role of the role window: the common layout's "spr_roles_item" with the role's name,
// level, zone and head picture, the highlight of the selection ("bgSelect") and the mark of the
// role chosen last on this device ("imgLast"). An invisible button over the whole row raises the
// bubbling display event ROLE_ITEM_CLICK with the row's role, without a tap sound; RolesWnd
// catches it and moves the selection.
#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/TextField.h"
#include "platform/events/EventKey.h"
#include "uis/common/BaseWnd.h"

#include <cstdint>
#include <memory>

namespace vexar {

class BlankButton;
class IconProxy;
class RoleVO;

class RoleItemUI : public BaseWnd {
public:
    static constexpr platform::EventKey<std::shared_ptr<RoleVO>> ROLE_ITEM_CLICK{"role_item_click"};
    static constexpr std::int32_t WIDTH = 346;
    static constexpr std::int32_t HEIGHT = 125;

    explicit RoleItemUI(std::shared_ptr<RoleVO> role);

    const std::shared_ptr<RoleVO>& role() const { return m_role; }

    bool bSelect() const { return m_bSelect; }
    // Shows or hides the highlight.
    void bSelect(bool selected);
    // Shows or hides the mark of the role chosen last on this device.
    void showLast(bool shown);

private:
    void fill();

    std::shared_ptr<RoleVO> m_role;
    std::shared_ptr<platform::DisplayObject> m_bgSelect;
    std::shared_ptr<platform::DisplayObject> m_imgLast;
    std::shared_ptr<platform::TextField> m_txtName;
    std::shared_ptr<platform::TextField> m_txtLevel;
    std::shared_ptr<platform::TextField> m_txtServerName;
    std::shared_ptr<IconProxy> m_head;
    std::shared_ptr<BlankButton> m_btnItem;
    bool m_bSelect = false;
};

} // namespace vexar
