// The VIP window: the player's level, the amount paid toward the next level and the privileges
// of every level, browsed one level at a time with "btnprev" and "btnnext" (the window browses by
// itself); "btncharge" leads to the top-up window. Opened by ShowVipCMD, served by VipWndMediator.
#pragma once

#include "configs/VipConfig.h"
#include "uis/common/BaseWnd.h"
#include "uis/vip/VipBar.h"

#include <cstdint>
#include <memory>

namespace platform {
class Button;
class MovieClip;
class TextField;
} // namespace platform

namespace vexar {

class VipWnd : public BaseWnd {
public:
    static constexpr const char* LAYOUT = "viplayout";
    static constexpr ClickKind<> CLICK_CHARGE{"CLICK_CHARGE"};

    VipWnd();

    // The amount paid; before setData.
    void setTotalPay(std::int32_t totalPay);
    // Shows the level's progress against the next row and browses to the level (at least 1).
    void setData(const VipConfig::Dict& table, std::int32_t level);

    std::int32_t browsedLevel() const { return m_browsed; }
    std::int32_t highestLevel() const { return m_highest; }

protected:
    void clickHandler(const std::shared_ptr<ClickVO>& click) override;

private:
    void browse(std::int32_t level);
    std::shared_ptr<platform::Button> addButton(const std::shared_ptr<platform::DisplayObject>& frame,
                                                const char* name);

    VipBar m_bar;
    std::shared_ptr<platform::MovieClip> m_browsedBadge;
    std::shared_ptr<platform::TextField> m_txtInfo;
    std::shared_ptr<platform::Button> m_btnPrev;
    std::shared_ptr<platform::Button> m_btnNext;
    VipConfig::Dict m_table;
    std::int32_t m_totalPay = 0;
    std::int32_t m_highest = 0;
    std::int32_t m_browsed = 1;
};

} // namespace vexar
