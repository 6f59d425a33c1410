// The wash pane of the pilot strengthening window: the pilot's totals and bonuses before and
// after, the bonuses a wash proposes (green rising, pink falling, yellow "Full" at the cap of
// twice the player's level), the three wash modes with their prices and VIP marks, and either
// the three wash buttons (x1, x5, x10) or, while a proposal is pending, "Ignore" and "Replace".
// Its taps raise CLICK with the wash operation asked for, or the attribute a help button explains.
#pragma once

#include "models/vo/WashOperVO.h"
#include "uis/common/BaseWnd.h"

#include <array>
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

class CostConfig;
class PilotVO;
class PlayerVO;

class TabWash : public BaseWnd {
public:
    static constexpr ClickKind<WashOperVO> CLICK_KEEP{"CLICK_KEEP"};
    static constexpr ClickKind<WashOperVO> CLICK_WASH{"CLICK_WASH"};
    static constexpr ClickKind<WashOperVO> CLICK_REPLACE{"CLICK_REPLACE"};
    // 0 fight, 1 shot, 2 agile.
    static constexpr ClickKind<std::int32_t> CLICK_HELP{"CLICK_HELP"};

    static constexpr std::uint32_t COLOUR_UP = 0x54FF91;
    static constexpr std::uint32_t COLOUR_DOWN = 0xF74D81;
    static constexpr std::uint32_t COLOUR_FULL = 0xFFFF00;

    TabWash();

    // The player's gold and knowledge, the cap (level x 2) and the low wash's price,
    // 60 x (1 + level / 10) knowledge.
    void setPlayervo(const std::shared_ptr<PlayerVO>& player);
    // The middle and high washes' prices: the rows "WASH_MIDDLE" and "WASH_HIGH".
    void setCost(const CostConfig& costs);
    // The VIP marks over the middle and high modes show the level each needs, while the player's
    // VIP level is below it.
    void setVipLimit(std::int32_t vipLevel, std::int32_t middleLevel, std::int32_t highLevel);
    // Shows the pilot; setPlayervo must have run.
    void setData(const std::shared_ptr<PilotVO>& pilot);

    std::int32_t selectedMode() const;
    const std::shared_ptr<PilotVO>& pilot() const { return m_pilot; }

    // The low wash's price at a player level.
    static std::int32_t lowWashPrice(std::int32_t level);
    // What a bonus reads ("+12↑") and its colour, against the cap and, for a proposal, the
    // current bonus.
    struct BonusText {
        std::string text;
        std::uint32_t colour = COLOUR_UP;
    };
    static BonusText appliedText(std::int32_t bonus, std::int32_t cap);
    static BonusText pendingText(std::int32_t pending, std::int32_t applied, std::int32_t cap);

protected:
    void clickHandler(const std::shared_ptr<ClickVO>& click) override;

private:
    struct Column {
        std::shared_ptr<platform::TextField> fight;
        std::shared_ptr<platform::TextField> shoot;
        std::shared_ptr<platform::TextField> agile;
    };

    void buildModes();
    void buildButtons();
    WashOperVO operation(std::int32_t type, std::int32_t count) const;
    static Column columnOf(const std::shared_ptr<platform::Sprite>& layout, const char* prefix,
                           const char* suffix);
    static void show(const std::shared_ptr<platform::TextField>& field, const BonusText& bonus);
    static void setNumber(const std::shared_ptr<platform::Sprite>& label, std::int32_t amount);

    std::shared_ptr<platform::Sprite> m_layout;
    Column m_totalsBefore;
    Column m_totalsAfter;
    Column m_bonuses;
    Column m_pending;
    std::shared_ptr<platform::TextField> m_txtMaxWash;
    std::shared_ptr<platform::Sprite> m_priceLow;
    std::shared_ptr<platform::Sprite> m_priceMiddle;
    std::shared_ptr<platform::Sprite> m_priceHigh;
    std::shared_ptr<platform::Sprite> m_gold;
    std::shared_ptr<platform::Sprite> m_yueli;
    std::shared_ptr<platform::MovieClip> m_vipMiddle;
    std::shared_ptr<platform::MovieClip> m_vipHigh;
    std::shared_ptr<platform::TabBar> m_modes;
    std::array<std::shared_ptr<platform::Button>, 3> m_washButtons;
    std::shared_ptr<platform::Button> m_keep;
    std::shared_ptr<platform::Button> m_replace;
    std::shared_ptr<PlayerVO> m_player;
    std::shared_ptr<PilotVO> m_pilot;
};

} // namespace vexar
