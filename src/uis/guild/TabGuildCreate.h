// The guild entry window's creation tab: the name input (at most 16 characters), the create
// button "btngold" raising CLICK_GOLD with the name as typed, and the price in the gold badge.
#pragma once

#include "uis/common/BaseWnd.h"

#include <memory>
#include <string>

namespace platform {
class Sprite;
class TextInput;
} // namespace platform

namespace vexar {

class CostVO;

class TabGuildCreate : public BaseWnd {
public:
    static constexpr std::int32_t NAME_CHARS = 16;
    static constexpr ClickKind<std::string> CLICK_GOLD{"CLICK_GOLD"};
    // Declared beside CLICK_GOLD and handled alike; no control raises it.
    static constexpr ClickKind<std::string> CLICK_SILVER{"CLICK_SILVER"};

    TabGuildCreate();

    // Shows the price's count in the badge (nothing for no row).
    void setCost(const std::shared_ptr<CostVO>& cost);
    const std::shared_ptr<platform::TextInput>& nameInput() const { return m_txtName; }
    std::string priceText() const;

protected:
    void clickHandler(const std::shared_ptr<ClickVO>& click) override;

private:
    std::shared_ptr<platform::TextInput> m_txtName;
    std::shared_ptr<platform::Sprite> m_price;
};

} // namespace vexar
