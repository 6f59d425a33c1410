// The buy dialog of a market offer: the goods' picture and name in its quality's colour, how many
// to buy (1 to 99; a VIP gift pack one only, without the step buttons) and the gold they cost.
// Its confirm raises CLICK_OK with the row's own id and the count; BuyItemWndMediator asks the
// server. Cached as "BuyItemWnd"; the count starts at 1 at every filling.
#pragma once

#include "uis/common/BaseWnd.h"
#include "uis/common/ItemCountParam.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace platform {
class Button;
class Sprite;
class TextField;
} // namespace platform

namespace vexar {

class IconProxy;
class ShopVO;

class BuyItemWnd : public BaseWnd {
public:
    static constexpr std::int32_t MAX_COUNT = 99;
    // The row's own id (not the goods') and the units.
    static constexpr ClickKind<ItemCountParam> CLICK_OK{"CLICK_OK"};

    BuyItemWnd();

    // Shows the offer with the count 1; without a row nothing changes.
    void setData(const std::shared_ptr<ShopVO>& row);

    std::int32_t count() const { return m_count; }
    const std::shared_ptr<ShopVO>& data() const { return m_row; }

protected:
    void clickHandler(const std::shared_ptr<ClickVO>& click) override;

private:
    void normalise();

    std::shared_ptr<platform::Sprite> m_dialog;
    std::shared_ptr<platform::TextField> m_txtName;
    std::shared_ptr<platform::TextField> m_txtCount;
    std::shared_ptr<platform::TextField> m_txtGold;
    std::shared_ptr<IconProxy> m_icon;
    std::vector<std::shared_ptr<platform::DisplayObject>> m_steps;
    std::shared_ptr<ShopVO> m_row;
    std::int32_t m_count = 1;
};

} // namespace vexar
