// One row of the sweep result window: a round's title, the wisdom, experience and silver it
// gained and, once the row has faded in, the rewards it dropped, each an icon under an invisible
// button that raises itemClick with the reward. The icons, buttons and names are made on first
// need and reused.
#pragma once

#include "models/vo/AutoBattleAwardVO.h"
#include "platform/display/Sprite.h"
#include "platform/signal/Signal.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace platform {
class Button;
class LayoutLibrary;
class TextField;
} // namespace platform

namespace vexar {

class IconProxy;

class ResultItem : public platform::Sprite {
public:
    static constexpr double WIDTH = 825;
    static constexpr double HEIGHT = 207;
    static constexpr std::size_t NAMED_REWARDS = 4;

    // Built from the campaign layout, fully transparent.
    explicit ResultItem(platform::LayoutLibrary& transcriptLayout);

    platform::Signal<const AutoBattleAwardVO::Reward&> itemClick{"item_click"};

    void setData(std::shared_ptr<AutoBattleAwardVO> award);
    // Shows the round's rewards in place of those shown before.
    void showRewards();
    const std::shared_ptr<AutoBattleAwardVO>& award() const { return m_award; }
    // The reward buttons shown, left to right.
    std::vector<std::shared_ptr<platform::Button>> rewardButtons() const;

private:
    struct RewardSlot {
        std::shared_ptr<IconProxy> icon;
        std::shared_ptr<platform::Button> button;
    };

    RewardSlot& slotAt(std::size_t index);
    void onRewardTapped(std::size_t index);

    std::shared_ptr<AutoBattleAwardVO> m_award;
    std::shared_ptr<platform::TextField> m_txtTitle;
    std::shared_ptr<platform::TextField> m_txtYueli;
    std::shared_ptr<platform::TextField> m_txtExp;
    std::shared_ptr<platform::TextField> m_txtSilver;
    std::vector<std::shared_ptr<platform::TextField>> m_names;
    std::vector<RewardSlot> m_slots;
};

} // namespace vexar
