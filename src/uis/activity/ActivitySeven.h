// The VIP daily gift panel (slot 3 of the activity window): the gift of the player's VIP step on
// the left with its claim button (or the taken mark once claimed today), the next step's gift on
// the right with a button to the top-up window. Below the first step the left shows the
// first-step notice and the right the first step; on the last step the right shows the last-step
// notice. A step whose next place lies outside the table, or a step without rewards, shows no
// gift there.
#pragma once

#include "uis/activity/FilledActivityPanel.h"
#include "uis/common/BaseWnd.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

namespace platform {
class Button;
class Sprite;
class TextField;
} // namespace platform

namespace vexar {

class GiftItemVO;
class IconProxy;
class VipsignVO;

class ActivitySeven : public BaseWnd, public FilledActivityPanel<ActivityVipGiftData> {
public:
    static constexpr ClickKind<> CLICK_GETAWARD{"CLICK_GETAWARD"};
    static constexpr ClickKind<> CLICK_TOPUP{"CLICK_TOPUP"};
    static constexpr std::size_t CELLS = 4;

    ActivitySeven();

    void destroyPanel() override;

    // The steps on show (null where a notice or nothing stands).
    const std::shared_ptr<VipsignVO>& leftStep() const { return m_leftStep; }
    const std::shared_ptr<VipsignVO>& rightStep() const { return m_rightStep; }
    bool firstNoticeShown() const;
    bool lastNoticeShown() const;
    bool claimShown() const;
    bool takenShown() const;
    bool topupShown() const;
    // The rewards a block shows.
    std::size_t rewardsShown(bool left) const;

protected:
    void clickHandler(const std::shared_ptr<ClickVO>& click) override;

private:
    void fill(const Data& slot) override;

    struct Cell {
        std::shared_ptr<platform::Sprite> root;
        std::shared_ptr<platform::TextField> txtCount;
        std::shared_ptr<IconProxy> icon;
    };
    struct Block {
        std::shared_ptr<platform::Sprite> root;
        std::shared_ptr<platform::TextField> txtTitle;
        std::array<Cell, CELLS> cells;
    };
    Block makeBlock(double x, double y);
    void fillBlock(Block& block, const std::shared_ptr<VipsignVO>& step);

    Block m_left;
    Block m_right;
    std::shared_ptr<platform::Sprite> m_firstNotice;
    std::shared_ptr<platform::Sprite> m_lastNotice;
    std::shared_ptr<platform::DisplayObject> m_taken;
    std::shared_ptr<platform::Button> m_btnGetAward;
    std::shared_ptr<platform::Button> m_btnTopup;
    std::shared_ptr<VipsignVO> m_leftStep;
    std::shared_ptr<VipsignVO> m_rightStep;
};

} // namespace vexar
