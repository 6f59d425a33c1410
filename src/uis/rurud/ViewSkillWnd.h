// The skill preview: a mech's skill with its first level's description and whether it is active
// yet. A skill becomes active with the mech's first advance, so the button leads to the advance
// tab (captioned "Advance" before it, "Confirm" after). Cached as "ViewSkillWnd"; ShowViewSkillCMD
// opens it, ViewSkillWndMediator answers its clicks.
#pragma once

#include "uis/common/BaseWnd.h"

#include <memory>

namespace platform {
class TextField;
}

namespace vexar {

class IconProxy;
class VexarVO;

class ViewSkillWnd : public BaseWnd {
public:
    // The mech shown.
    static constexpr ClickKind<std::shared_ptr<VexarVO>> OK{"ok"};
    // A description laid out higher than this is left-aligned, a shorter one centred.
    static constexpr double CENTRED_HEIGHT = 40;

    ViewSkillWnd();

    void setData(const std::shared_ptr<VexarVO>& mech);

protected:
    void clickHandler(const std::shared_ptr<ClickVO>& click) override;

private:
    std::shared_ptr<VexarVO> m_mech;
    std::shared_ptr<platform::Sprite> m_frame;
    std::shared_ptr<platform::TextField> m_txtName;
    std::shared_ptr<platform::TextField> m_txtLevel;
    std::shared_ptr<platform::TextField> m_txtInfo;
    std::shared_ptr<platform::DisplayObject> m_txtCannot;
    std::shared_ptr<platform::Button> m_btn;
    std::shared_ptr<IconProxy> m_icon;
};

} // namespace vexar
