// The top-up window: the seven top-up products as buttons, the month card first ("btn1" sells
// product 7, "btn7" product 1), each with its name, price and bonus text; above them the VIP
// progress toward the next level and, until it is claimed, the first-charge gift with its claim
// button and its four reward pictures. Store review shows the products alone, taller; the
// "and_mycard" edition shows the MyCard panel, which sells product 4, instead of the list.
// Opened by ShowTopupCMD, served by TopupWndMediator.
#pragma once

#include "models/vo/ChargeVO.h"
#include "uis/common/BaseWnd.h"
#include "uis/vip/VipBar.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class Button;
class ScrollContainer;
class Sprite;
class TextField;
} // namespace platform

namespace vexar {

class PlayerVO;
class VipConfig;
class VipVO;

class TopupWnd : public BaseWnd {
public:
    static constexpr const char* LAYOUT = "viplayout";
    static constexpr std::int32_t BUTTONS = 7;
    // The month card, on "btn1".
    static constexpr std::int32_t MONTH_CARD = 7;
    static constexpr std::int32_t MYCARD_PRODUCT = 4;
    static constexpr std::int32_t FIRST_CHARGE_GIFT = 1;
    static constexpr double MS_PER_DAY = 24.0 * 3600.0 * 1000.0;

    // The button number: 1 to 7, or 4 for the MyCard button.
    static constexpr ClickKind<std::int32_t> CLICK_CHARGE{"CLICK_CHARGE"};
    static constexpr ClickKind<> CLICK_GETFIRSTAWARD{"CLICK_GETFIRSTAWARD"};
    // The picture's name, "icon1" to "icon4".
    static constexpr ClickKind<std::string> CLICK_ITEM{"CLICK_ITEM"};

    using Products = std::map<std::int32_t, std::shared_ptr<ChargeVO>>;

    TopupWnd();

    // The row of the level after the player's, never above the table's highest.
    static std::shared_ptr<VipVO> nextVipRow(const VipConfig& vipConfig, const PlayerVO& player);
    // The product a button sells: 8 - N.
    static std::int32_t productOf(std::int32_t button) { return BUTTONS + 1 - button; }
    // The month card's days left, rounded up; 0 or less once it has ended.
    static std::int64_t monthCardDays(double overTimeMs, double serverTime);
    // The bonus text of a button, as setData writes it.
    static std::string bonusText(std::int32_t button, const ChargeVO& product, const PlayerVO& player,
                                 double serverTime);

    // Hides the first-charge panel once gift 1 is among the claimed ids; nothing shows it again.
    void setAwards(const std::vector<std::int32_t>& awarded);
    void setData(const std::shared_ptr<VipVO>& next, const PlayerVO& player, const Products& products,
                 double serverTime);

    bool firstChargeShown() const;

protected:
    void clickHandler(const std::shared_ptr<ClickVO>& click) override;

private:
    struct ProductButton {
        std::shared_ptr<platform::Button> button;
        std::shared_ptr<platform::TextField> txtName;
        std::shared_ptr<platform::TextField> txtRmb;
        std::shared_ptr<platform::TextField> txtInfo;
    };

    void buildVipPart(const std::shared_ptr<platform::Sprite>& frame);
    void buildFirstCharge(const std::shared_ptr<platform::Sprite>& frame);
    void buildList(double y, double height);
    void buildMyCard();

    bool m_audit = false;
    bool m_myCard = false;
    VipBar m_bar;
    std::shared_ptr<platform::Sprite> m_firstMoney;
    std::shared_ptr<platform::Sprite> m_mycard;
    std::shared_ptr<platform::ScrollContainer> m_list;
    std::array<ProductButton, BUTTONS> m_buttons{};
};

} // namespace vexar
