// The studio's dialog over the city: the levies made today against the day's limit, the gold
// price and the silver yield of the next levy, the levy button and the button to the lottery
// with the draws left (hidden in store review). "btncollect" raises COLLECT, "btnHalo" HALO and
// "btnclose" CLICK_CLOSE.
#pragma once

#include "uis/common/BaseWnd.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace platform {
class TextField;
}

namespace vexar {

class CollectVO;
class PlayerVO;

class StudioWnd : public BaseWnd {
public:
    static constexpr ClickKind<> COLLECT{"collect"};
    static constexpr ClickKind<> HALO{"HALO"};
    static constexpr double X = 197;
    static constexpr double Y = 107;

    StudioWnd();

    // The player whose level prices the silver yield; set before setData.
    void setPlayervo(std::shared_ptr<PlayerVO> player);
    void setData(const CollectVO& collect);
    void setLotteryCount(std::int32_t count);

    const std::shared_ptr<platform::Sprite>& panel() const { return m_panel; }

protected:
    void clickHandler(const std::shared_ptr<ClickVO>& click) override;

private:
    std::shared_ptr<PlayerVO> m_player;
    std::shared_ptr<platform::Sprite> m_panel;
    std::shared_ptr<platform::TextField> m_txtCount;
    std::shared_ptr<platform::TextField> m_txtGold;
    std::shared_ptr<platform::TextField> m_txtSilver;
    // The draws left, on both skins of the lottery button.
    std::vector<std::shared_ptr<platform::TextField>> m_txtLottery;
};

} // namespace vexar
