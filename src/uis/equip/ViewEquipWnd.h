// The equipment detail popup: one piece's name, level, quality, kind, main attribute, extra
// attributes, initial value and growth. An owned piece gets the Sell and Reinforce buttons; a
// preview gets one middle button whose caption and action the opener gives. Every button raises
// its click with the opening data; ViewEquipWndMediator decides. Cached as "ViewEquipWnd".
#pragma once

#include "uis/common/BaseWnd.h"
#include "uis/common/ViewEquipParam.h"

#include <memory>
#include <string>

namespace platform {
class Button;
class MovieClip;
class Sprite;
class TextField;
} // namespace platform

namespace vexar {

class IconProxy;

class ViewEquipWnd : public BaseWnd {
public:
    static constexpr ClickKind<ViewEquipParam> CLICK_LEFT{"CLICK_LEFT"};
    static constexpr ClickKind<ViewEquipParam> CLICK_RIGHT{"CLICK_RIGHT"};
    static constexpr ClickKind<ViewEquipParam> CLICK_MIDDLE{"CLICK_MIDDLE"};

    ViewEquipWnd();

    // Fills the popup; a request without a piece changes nothing.
    void setData(const ViewEquipParam& request);

    // "Bonus Attribute: " with each extra attribute.
    static std::string exAttrText(const EquipVO& piece);

protected:
    void clickHandler(const std::shared_ptr<ClickVO>& click) override;

private:
    void frameOf(const std::shared_ptr<platform::MovieClip>& clip, std::int32_t frame);

    ViewEquipParam m_data;
    std::shared_ptr<platform::Sprite> m_dialog;
    std::shared_ptr<platform::Button> m_btnLeft;
    std::shared_ptr<platform::Button> m_btnRight;
    std::shared_ptr<platform::Button> m_btnMiddle;
    std::shared_ptr<platform::TextField> m_txtName;
    std::shared_ptr<platform::TextField> m_txtLevel;
    std::shared_ptr<platform::TextField> m_txtType;
    std::shared_ptr<platform::TextField> m_txtAttr;
    std::shared_ptr<platform::TextField> m_txtEx;
    std::shared_ptr<platform::TextField> m_txtBase;
    std::shared_ptr<platform::TextField> m_txtGrow;
    std::shared_ptr<platform::MovieClip> m_qualityBg;
    std::shared_ptr<platform::MovieClip> m_quality;
    std::shared_ptr<platform::MovieClip> m_type;
    std::shared_ptr<IconProxy> m_icon;
};

} // namespace vexar
