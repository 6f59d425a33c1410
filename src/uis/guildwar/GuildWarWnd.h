// The war records window: the knockout bracket of up to sixteen guilds, the fifteen matches with
// their two guilds and start times (local time), and the winner of the final; its buttons open
// the rules and the points ranking. Cached as "GuildWarWnd"; ShowGuildWarCMD opens it,
// GuildWarWndMediator refills it whenever a bracket arrives.
#pragma once

#include "uis/common/BaseWnd.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class Sprite;
class WallClock;
} // namespace platform

namespace vexar {

class GuildWarRecVO;
class IconProxy;

class GuildWarWnd : public BaseWnd {
public:
    static constexpr const char* GUILDWAR_LAYOUT = "guildwarlayout";
    static constexpr const char* BACKGROUND = "res/ui/vip/img_vip_bg.atf";
    static constexpr const char* BACKGROUND_ICON = "img_vip_bg";
    static constexpr const char* UNKNOWN = "?????";
    // The slots shown; 15 is the final.
    static constexpr std::int32_t FINAL_SLOT = 15;
    static constexpr ClickKind<> CLICK_RULE{"click_rule"};
    static constexpr ClickKind<> CLICK_RANK{"click_rank"};

    // The match times show in the clock's zone; the device's without one.
    explicit GuildWarWnd(std::shared_ptr<const platform::WallClock> clock = nullptr);

    // Every slot back to "?????", then the slots 1 to 15 of the bracket that have a first guild:
    // both names and the start (or "To be decided"), and the final's winner.
    void setData(const std::vector<std::shared_ptr<GuildWarRecVO>>& records);

    const std::shared_ptr<platform::Sprite>& body() const { return m_body; }
    // "$1" month, "$2" day, "$3" hh:mm of the start in the clock's zone.
    std::string matchTime(double seconds) const;

protected:
    void clickHandler(const std::shared_ptr<ClickVO>& click) override;

private:
    void clearSlots();

    std::shared_ptr<const platform::WallClock> m_clock;
    std::shared_ptr<IconProxy> m_background;
    std::shared_ptr<platform::Sprite> m_body;
};

} // namespace vexar
