// One training card of a page of the training tab: the parts of the page's grid below "item1" or
// "item2" (backgrounds, mech picture, lock, texts, four mode texts, three VIP badges, gold and
// silver figures, function button) with the mode bar and the mech button it adds. A card is
// filled from one training slot: locked (unlock for silver or early for gold), open and idle
// (choose a mech and a mode, start), or training (countdown, clear for gold). The function
// button's action is kept as a code beside its caption.
#pragma once

#include "uis/common/BaseWnd.h"

#include <cstdint>
#include <memory>
#include <string>

namespace platform {
class Button;
class MovieClip;
class Sprite;
class TabBar;
class TextField;
} // namespace platform

namespace vexar {

class IconProxy;
class MySwf;
class PlayerVO;
class TrainingVO;

class TrainingItem {
public:
    // What the function button does now.
    enum class Action { None, GoldUnlock, Unlock, Start, SkipCD };
    static constexpr std::int32_t MODE_COUNT = 4;

    // The VIP levels from which modes 2, 3 and 4 open.
    struct VipGates {
        std::int32_t middle = 0;
        std::int32_t high = 0;
        std::int32_t top = 0;
    };

    // The silver price of a training: (8 + level / 2) x hours x 60 x (1 + rate), cut to an
    // integer only at the end.
    static std::int32_t silverPrice(std::int32_t level, std::int32_t hours, double rate);
    // One gold for each started three minutes left; nothing when no time is left.
    static std::int32_t earlyEndPrice(double secondsLeft);

    // Finds the card's parts below "item" + place (1 or 2) of the grid and adds its own, the
    // mode pictures taken from the layout.
    TrainingItem(MySwf& layout, platform::Sprite& grid, std::int32_t place);

    void fill(const std::shared_ptr<TrainingVO>& slot, const std::shared_ptr<PlayerVO>& player, const VipGates& gates,
              double now, const BaseWnd::ButtonHandler& handler);
    // The countdown and the early-end price of a training card.
    void updateTime(double now);
    void detach();

    const std::shared_ptr<TrainingVO>& slot() const { return m_slot; }
    Action action() const { return m_action; }
    // The selected mode tab, 0 to 3.
    std::int32_t selectedMode() const;
    const std::shared_ptr<platform::Button>& btnFunc() const { return m_btnFunc; }
    const std::shared_ptr<platform::Button>& btnMs() const { return m_btnMs; }
    const std::shared_ptr<platform::TabBar>& modeBar() const { return m_modeBar; }

private:
    void showLocked(const PlayerVO& player);
    void showOpen(const PlayerVO& player, const VipGates& gates);
    void showIdle(const PlayerVO& player);
    void showTraining(double now);
    void showPrice(bool gold, std::int32_t amount);
    void setAction(Action action, const std::string& caption);
    void showMech();
    void onModeChange();

    std::shared_ptr<platform::Sprite> m_item;
    std::shared_ptr<platform::DisplayObject> m_bg;
    std::shared_ptr<platform::DisplayObject> m_bg2;
    std::shared_ptr<platform::Sprite> m_ms;
    std::shared_ptr<IconProxy> m_icon;
    std::shared_ptr<platform::DisplayObject> m_lock;
    std::shared_ptr<platform::TextField> m_txtLock;
    std::shared_ptr<platform::TextField> m_txtMs;
    std::shared_ptr<platform::TextField> m_txtTime;
    std::shared_ptr<platform::TextField> m_txtInfo[MODE_COUNT];
    std::shared_ptr<platform::MovieClip> m_vip[MODE_COUNT - 1];
    std::shared_ptr<platform::TabBar> m_modeBar;
    std::shared_ptr<platform::Sprite> m_gold;
    std::shared_ptr<platform::Sprite> m_silver;
    std::shared_ptr<platform::Button> m_btnMs;
    std::shared_ptr<platform::Button> m_btnFunc;

    std::shared_ptr<TrainingVO> m_slot;
    std::shared_ptr<PlayerVO> m_player;
    Action m_action = Action::None;
};

} // namespace vexar
