// The war award window's personal tab: the kills the kill award asks for, the member, pioneer and
// kill rewards of the winning and the losing side (the side the player's claimable list names is
// on offer, the other dimmed), and the rank reward of the first final place the list holds with
// its chest. A claim button raises the bubbling display event "click_award" with the award id.
#pragma once

#include "platform/events/EventKey.h"
#include "uis/common/BaseWnd.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace platform {
class Sprite;
}

namespace vexar {

class GiftGroupVO;
class IconProxy;
struct GuildWarAwardData;

class TabAwardPersonal : public BaseWnd {
public:
    static constexpr const char* GUILDWAR_LAYOUT = "guildwarlayout";
    static constexpr platform::EventKey<std::int32_t> CLICK_AWARD_EVENT{"click_award"};
    static constexpr const char* NO_GIFT = "———————";
    static constexpr double DIMMED = 0.5;

    TabAwardPersonal();

    // Fills the tab from the war's awards.
    void setData(const GuildWarAwardData& data);

    // The rank on offer (1 to 16), or 0; whether the winning side is on offer.
    std::int32_t rankOnOffer() const { return m_rank; }
    bool winningOnOffer() const { return m_winning; }
    // The award id that the button claims, or 0 for another name.
    std::int32_t awardOf(std::string_view button) const;

    const std::shared_ptr<platform::Sprite>& body() const { return m_body; }
    std::shared_ptr<platform::Button> button(std::string_view name) const;
    const std::shared_ptr<IconProxy>& chest() const { return m_chest; }

    // The gifts as "label×count  " each, in order: currencies by their name, others by their record's.
    static std::string giftText(const GiftGroupVO& group);
    // The chest item of a final place.
    static std::int32_t chestOf(std::int32_t rank);

protected:
    void clickHandler(const std::shared_ptr<ClickVO>& click) override;

private:
    void showSide(const GuildWarAwardData& data, bool winning);

    std::shared_ptr<platform::Sprite> m_body;
    std::array<std::shared_ptr<platform::Button>, 4> m_buttons;
    std::shared_ptr<IconProxy> m_chest;
    std::int32_t m_rank = 0;
    bool m_winning = false;
};

} // namespace vexar
