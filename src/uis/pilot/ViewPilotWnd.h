// The pilot preview, a dialog over the dimmed windows below it: the pilot's name, portrait,
// fight, shot and agile with washes and talents, and four talent places (locked from the pilot's
// talent limit on), with one middle button or a left and a right one. Each button raises its
// click with the action its opener gave it, so what a press does never depends on the caption.
// Built from the common layout, so it opens from any screen. Cached as "ViewPilotWnd";
// ShowViewPilotCMD opens and fills it, ViewPilotWndMediator carries out the actions.
#pragma once

#include "uis/common/BaseWnd.h"
#include "uis/common/ViewPilotParam.h"

#include <array>
#include <cstdint>
#include <memory>

namespace platform {
class Button;
class DisplayObject;
class Sprite;
class TextField;
} // namespace platform

namespace vexar {

class IconProxy;
class PilotVO;

class ViewPilotWnd : public BaseWnd {
public:
    static constexpr std::size_t TALENT_PLACES = 4;

    static constexpr ClickKind<ViewPilotParam::Action> CLICK_LEFT{"CLICK_LEFT"};
    static constexpr ClickKind<ViewPilotParam::Action> CLICK_RIGHT{"CLICK_RIGHT"};
    static constexpr ClickKind<ViewPilotParam::Action> CLICK_MIDDLE{"CLICK_MIDDLE"};

    ViewPilotWnd();

    // Shows the pilot; a request naming no buttons keeps the buttons as they were.
    void setData(const ViewPilotParam& request);

    // The pilot shown, and the mech of the request.
    const std::shared_ptr<PilotVO>& data() const { return m_request.pilot; }
    std::int32_t msDBID() const { return m_request.ms; }

    // One talent place: the icon, the talent's name in its level's colour, the level text (left
    // empty) and the lock.
    struct TalentPlace {
        std::shared_ptr<platform::Sprite> holder;
        std::shared_ptr<IconProxy> icon;
        std::shared_ptr<platform::TextField> txtName;
        std::shared_ptr<platform::TextField> txtLevel;
        std::shared_ptr<platform::DisplayObject> lock;
    };
    const TalentPlace& talentPlace(std::size_t index) const { return m_talents[index]; }

protected:
    void clickHandler(const std::shared_ptr<ClickVO>& click) override;

private:
    void showTalents(const PilotVO& pilot);
    void showButtons(const ViewPilotParam& request);

    std::shared_ptr<platform::Sprite> m_dialog;
    std::shared_ptr<platform::TextField> m_txtName;
    std::shared_ptr<platform::TextField> m_txtFight;
    std::shared_ptr<platform::TextField> m_txtShot;
    std::shared_ptr<platform::TextField> m_txtAgile;
    std::shared_ptr<IconProxy> m_portrait;
    std::array<TalentPlace, TALENT_PLACES> m_talents;
    std::shared_ptr<platform::Button> m_btnLeft;
    std::shared_ptr<platform::Button> m_btnRight;
    std::shared_ptr<platform::Button> m_btnMiddle;
    ViewPilotParam m_request;
};

} // namespace vexar
