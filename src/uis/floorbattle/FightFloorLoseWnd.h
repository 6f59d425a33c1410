// The defeat window over a lost or drawn tower floor: the floor's win conditions, each marked as
// met or failed, with one confirm button. Made new for every such floor and disposed when it
// closes.
#pragma once

#include "uis/common/BaseWnd.h"

#include <cstdint>
#include <memory>

namespace platform {
class DisplayObject;
class MovieClip;
class TextField;
} // namespace platform

namespace vexar {

class FloorBattleVO;

// What the fight's end knows of a lost floor: the round of its last attack, the player's units
// still alive, and the floor fought (null when the floor table lacks it).
struct FightFloorLoseData {
    std::int32_t round = 0;
    std::int32_t survive = 0;
    std::shared_ptr<FloorBattleVO> floor;
};

class FightFloorLoseWnd : public BaseWnd {
public:
    static constexpr std::uint32_t FAIL_COLOUR = 0xFF3366;
    static constexpr std::uint32_t COMPLETE_COLOUR = 0x54FF91;
    // The frames of a row's state mark.
    static constexpr int STATE_MET = 0;
    static constexpr int STATE_FAILED = 1;
    // Every enemy destroyed, within a number of rounds; any other type asks for survivors.
    static constexpr std::int32_t WIN_ALL = 1;
    static constexpr std::int32_t WIN_IN_ROUNDS = 2;

    FightFloorLoseWnd();

    // Marks the floor's conditions for the lost fight and plays the opening; without a floor
    // only the first row shows, failed.
    void setData(const FightFloorLoseData& data);

protected:
    void clickHandler(const std::shared_ptr<ClickVO>& click) override;

private:
    struct Row {
        std::shared_ptr<platform::MovieClip> state;
        std::shared_ptr<platform::TextField> verdict;
    };

    static void mark(const Row& row, bool met);
    void showSecondRow(bool shown);

    std::shared_ptr<platform::Sprite> m_dialog;
    std::shared_ptr<platform::TextField> m_txtName2;
    std::shared_ptr<platform::DisplayObject> m_divider;
    Row m_row1;
    Row m_row2;
};

} // namespace vexar
