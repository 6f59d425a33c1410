// The defeat window over a lost or drawn fight: after a campaign or daily battle the eight
// shortcuts to where the troop grows stronger, after an arena or mine fight what it still
// earned, after a world-boss fight the boss panel; the buttons lead back or fight the stage
// again. Made new for every such fight and disposed when it closes; FightLoseWndMediator decides.
#pragma once

#include "uis/fight/FightResultDialog.h"

#include <array>
#include <memory>

namespace vexar {

class FightResultVO;

class FightLoseWnd : public FightResultDialog {
public:
    // Each click kind is the name of its button.
    static constexpr ClickKind<> CLICK_LEFT{"btnleft"};
    static constexpr ClickKind<> CLICK_RIGHT{"btnright"};
    static constexpr ClickKind<> CLICK_RECRUIT{"btnrecruit"};
    static constexpr ClickKind<> CLICK_FORMATION{"btnformation"};
    static constexpr ClickKind<> CLICK_STRENGTHEN{"btnstrengthen"};
    static constexpr ClickKind<> CLICK_ABSORB{"btnabsorb"};
    static constexpr ClickKind<> CLICK_TRAINING{"btntraining"};
    static constexpr ClickKind<> CLICK_EGG{"btnegg"};
    static constexpr ClickKind<> CLICK_WASH{"btnwash"};
    static constexpr ClickKind<> CLICK_ADVANCE{"btnadvance"};
    static constexpr std::array<const ClickKind<>*, 8> SHORTCUTS{&CLICK_RECRUIT,   &CLICK_FORMATION, &CLICK_STRENGTHEN,
                                                                 &CLICK_ABSORB,    &CLICK_TRAINING,  &CLICK_EGG,
                                                                 &CLICK_WASH,      &CLICK_ADVANCE};

    FightLoseWnd();

    // Fills the window for the result's kind and plays its clip from the start.
    void setData(std::shared_ptr<FightResultVO> result);
    const std::shared_ptr<FightResultVO>& result() const { return m_result; }

protected:
    void clickHandler(const std::shared_ptr<ClickVO>& click) override;

private:
    std::shared_ptr<FightResultVO> m_result;
    ValueLine m_exp;
    ValueLine m_silver;
    ValueLine m_honor;
};

} // namespace vexar
