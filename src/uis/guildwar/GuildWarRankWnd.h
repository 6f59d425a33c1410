// The points ranking: every guild ordered by war score, highest first, in a scrolling list over
// the common dialog background. Cached as "GuildWarRankWnd"; ShowGuildWarRankCMD opens it,
// GuildWarRankWndMediator refills it whenever the guild list arrives.
#pragma once

#include "uis/common/BaseWnd.h"

#include <memory>
#include <vector>

namespace platform {
class List;
}

namespace vexar {

class GuildInfoVO;

class GuildWarRankWnd : public BaseWnd {
public:
    static constexpr const char* GUILDWAR_LAYOUT = "guildwarlayout";
    static constexpr double LIST_X = 130;
    static constexpr double LIST_Y = 170;
    static constexpr double LIST_WIDTH = 700;
    static constexpr double LIST_HEIGHT = 370;
    static constexpr double ROW_GAP = 3;

    GuildWarRankWnd();

    // The guilds in the list's order.
    void setData(const std::vector<std::shared_ptr<GuildInfoVO>>& guilds);
    void dispose() override;

    const platform::List& list() const { return *m_list; }

private:
    std::shared_ptr<platform::List> m_list;
};

} // namespace vexar
