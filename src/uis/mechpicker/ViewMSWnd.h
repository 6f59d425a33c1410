// The mech preview: a small popup with one mech's quality, kind, picture, name, level,
// preference text, ten stat values and skill, and the buttons its opener asks for (none, one in
// the middle, or one on each side). A button raises its click with the request; the mediator
// chooses what it does by the action the request names for that button, never by its caption.
// Cached as "ViewMSWnd"; ShowViewMSCMD opens and fills it.
#pragma once

#include "uis/common/BaseWnd.h"
#include "uis/common/ViewMSParam.h"

#include <memory>
#include <string>

namespace platform {
class MovieClip;
class TextField;
} // namespace platform

namespace vexar {

class IconProxy;

class ViewMSWnd : public BaseWnd {
public:
    static constexpr ClickKind<ViewMSParam> CLICK_LEFT{"CLICK_LEFT"};
    static constexpr ClickKind<ViewMSParam> CLICK_RIGHT{"CLICK_RIGHT"};
    static constexpr ClickKind<ViewMSParam> CLICK_MIDDLE{"CLICK_MIDDLE"};

    ViewMSWnd();

    // Shows the request's mech and lays out its buttons: the middle one alone when it has a
    // caption (hidden for a mech outside the series unless it absorbs), else the two side ones
    // when the left has one (a mech outside the series sells every silver mech on the right
    // instead of showing its detail), else none. A caption without an action only closes.
    void setData(const ViewMSParam& request);
    const ViewMSParam& data() const { return m_request; }

    // "12(+9.0%)": a rating's whole part and the percentage it gives the mech.
    static std::string ratingText(const VexarVO& mech, double rating);

protected:
    void clickHandler(const std::shared_ptr<ClickVO>& click) override;

private:
    void layOutButtons();
    void showMech(const VexarVO& mech);
    void showSkill(const VexarVO& mech);
    void setText(const std::shared_ptr<platform::TextField>& field, const std::string& text) const;

    ViewMSParam m_request;
    std::shared_ptr<platform::Sprite> m_dialog;
    std::shared_ptr<platform::MovieClip> m_quality;
    std::shared_ptr<platform::MovieClip> m_type;
    std::shared_ptr<IconProxy> m_picture;
    std::shared_ptr<IconProxy> m_skillIcon;
    std::shared_ptr<platform::DisplayObject> m_skillHolder;
    std::shared_ptr<platform::TextField> m_txtName;
    std::shared_ptr<platform::TextField> m_txtLevel;
    std::shared_ptr<platform::TextField> m_txtPrefer;
    std::shared_ptr<platform::TextField> m_skillText;
    std::shared_ptr<platform::TextField> m_txtMeleeAtt;
    std::shared_ptr<platform::TextField> m_txtRangeAtt;
    std::shared_ptr<platform::TextField> m_txtMeleeDef;
    std::shared_ptr<platform::TextField> m_txtRangeDef;
    std::shared_ptr<platform::TextField> m_txtSpeed;
    std::shared_ptr<platform::TextField> m_txtHp;
    std::shared_ptr<platform::TextField> m_txtHit;
    std::shared_ptr<platform::TextField> m_txtMiss;
    std::shared_ptr<platform::TextField> m_txtCrit;
    std::shared_ptr<platform::TextField> m_txtAntiCrit;
    std::shared_ptr<platform::Button> m_btnLeft;
    std::shared_ptr<platform::Button> m_btnRight;
    std::shared_ptr<platform::Button> m_btnMiddle;
};

} // namespace vexar
