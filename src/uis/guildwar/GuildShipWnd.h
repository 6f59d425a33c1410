// The guild ship lobby, the hub of the guild war: the ship's level with the war effects of that
// level or of the next (switched by "btnupdate"), the guild's resource and the next level's cost,
// the countdown to the guild's next war, and the ways on: awards, formation, the bracket and
// entering the war. Cached as "GuildShipWnd"; ShowGuildShipCMD opens and fills it,
// GuildShipWndMediator answers its clicks and feeds it the server clock.
#pragma once

#include "uis/common/CommonBGWnd.h"

#include <cstdint>
#include <memory>
#include <string>

namespace platform {
class Sprite;
}

namespace vexar {

class GuildBuildVO;
class GuildInfoVO;
class GuildWarVO;
class ShipLevelVO;

class GuildShipWnd : public CommonBGWnd {
public:
    static constexpr const char* GUILDWAR_LAYOUT = "guildwarlayout";
    static constexpr ClickKind<> CLICK_AWARD{"CLICK_AWARD"};
    static constexpr ClickKind<> CLICK_FORMAT{"CLICK_FORMAT"};
    static constexpr ClickKind<> CLICK_LIST{"CLICK_LIST"};
    static constexpr ClickKind<> CLICK_ENTER{"CLICK_ENTER"};

    GuildShipWnd();

    // The ship's level, the guild's resource and the cost of the next level-up; a missing
    // building, guild or level row leaves its text empty.
    void setBuildData(const std::shared_ptr<GuildBuildVO>& ship, const std::shared_ptr<GuildInfoVO>& guild);
    // Shows the current level's row; the switch shows only when there is a next row.
    void setData(const std::shared_ptr<GuildWarVO>& war, const std::shared_ptr<ShipLevelVO>& current,
                 const std::shared_ptr<ShipLevelVO>& next);
    // The countdown to the war's start at the server time in whole seconds: days, hours, minutes
    // and seconds; 0d0h0m0s before a start is known, empty once it has passed.
    void downcount(std::int64_t now);

    const std::shared_ptr<platform::Sprite>& body() const { return m_body; }
    const std::shared_ptr<platform::Button>& updateButton() const { return m_btnUpdate; }
    bool showingCurrent() const { return m_showCurrent; }

    // The hundredths as percent in the shortest decimal form: 1250 gives "12.5%".
    static std::string hundredths(std::int32_t value);

protected:
    void clickHandler(const std::shared_ptr<ClickVO>& click) override;

private:
    void showRow();

    std::shared_ptr<platform::Sprite> m_body;
    std::shared_ptr<platform::Button> m_btnUpdate;
    std::shared_ptr<GuildWarVO> m_war;
    std::shared_ptr<ShipLevelVO> m_current;
    std::shared_ptr<ShipLevelVO> m_next;
    bool m_showCurrent = true;
};

} // namespace vexar
