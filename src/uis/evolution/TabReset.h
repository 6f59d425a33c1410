// The evolution chamber's mech reset pane: the player's grade S and SS mechs that have grown
// (above level 1 or advanced), outside series 0, one at a time behind a swipe, with what a reset
// of the mech on screen would return (the mediator's forecast, setResetData) and the reset
// button. The pane raises NAV_MS with each mech shown, CLICK_RESET with the mech to reset and,
// once the reset animation has played, RESET_ANIM_FINISH with the mech then on screen.
#pragma once

#include "uis/evolution/ChamberPane.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace platform {
class Button;
class MovieClip;
class Sprite;
class TextField;
} // namespace platform

namespace vexar {

class HorSwipePane;
class IconProxy;
class PlayerVO;
class ResetReturnVO;
class SwipeGesture;
class VexarVO;

class TabReset : public ChamberPane {
public:
    static constexpr ClickKind<std::shared_ptr<VexarVO>> NAV_MS{"NAV_MS"};
    static constexpr ClickKind<std::shared_ptr<VexarVO>> CLICK_RESET{"CLICK_RESET"};
    static constexpr ClickKind<std::shared_ptr<VexarVO>> RESET_ANIM_FINISH{"RESET_ANIM_FINISH"};

    // Whether a reset of the mech can be offered: grade S or SS, in a series, and grown.
    static bool isResettable(const VexarVO& mech);

    TabReset();

    // From the chamber record (an EvolutionChamberData): the eligible mechs of its player anew.
    // Then the mech at the current index (cut back to the last one), slid in with the mode.
    void setData(const std::shared_ptr<EvolutionChamberData>& data, std::int32_t mode = 0);
    // The advance, level and experience texts of the mech on screen, and the return.
    void setResetData(const ResetReturnVO& forecast);
    // Blocks touches and plays the reset animation; RESET_ANIM_FINISH follows its end.
    void startReset();

    const std::vector<std::shared_ptr<VexarVO>>& mechs() const { return m_list; }
    const std::shared_ptr<VexarVO>& currentMech() const { return m_current; }
    void dispose() override;

protected:
    void clickHandler(const std::shared_ptr<ClickVO>& click) override;

private:
    void showMech(std::int32_t mode);
    void onSwipe(std::int32_t direction);
    void showReturn(bool shown);
    void finishReset();
    void raise(const ClickKind<std::shared_ptr<VexarVO>>& kind);

    std::shared_ptr<PlayerVO> m_player;
    std::vector<std::shared_ptr<VexarVO>> m_list;
    std::int32_t m_index = 0;
    std::shared_ptr<VexarVO> m_current;
    std::shared_ptr<platform::MovieClip> m_quality;
    std::shared_ptr<platform::Sprite> m_silver;
    std::shared_ptr<platform::Sprite> m_gold;
    std::shared_ptr<platform::DisplayObject> m_itemSlot;
    std::shared_ptr<platform::DisplayObject> m_mechSlot;
    double m_mechSlotX = 0;
    std::shared_ptr<IconProxy> m_itemIcon;
    std::shared_ptr<IconProxy> m_mechIcon;
    std::shared_ptr<platform::Button> m_btnReset;
    std::shared_ptr<HorSwipePane> m_picture;
    std::unique_ptr<SwipeGesture> m_swipe;
    std::shared_ptr<platform::MovieClip> m_anim;
};

} // namespace vexar
