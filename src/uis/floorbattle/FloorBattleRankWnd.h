// The floor ranking over the tower: the players of the last floor list received in its order,
// the player's own place (or "not on the list") and the highest floor of the player's tower.
// "btnclose" raises CLICK_CLOSE. Cached and hidden on close.
#pragma once

#include "uis/common/BaseWnd.h"

#include <memory>
#include <vector>

namespace platform {
class List;
class ListCollection;
class TextField;
} // namespace platform

namespace vexar {

class ClimbFloorDataVO;
class PlayerVO;
class RankInfoVO;

class FloorBattleRankWnd : public BaseWnd {
public:
    using Rows = std::vector<std::shared_ptr<RankInfoVO>>;

    static constexpr const char* LAYOUT = "floorbattlelayout";
    static constexpr double ROW_GAP = 29;

    FloorBattleRankWnd();

    // Shows the rows in their order with the player's place and tower; no list changes nothing,
    // and without a tower state the floor text stays as it is.
    void setData(const Rows* rows, const std::shared_ptr<PlayerVO>& player,
                 const std::shared_ptr<ClimbFloorDataVO>& tower);

    const std::shared_ptr<platform::List>& list() const { return m_list; }

    void dispose() override;

private:
    std::shared_ptr<platform::TextField> m_txtRank;
    std::shared_ptr<platform::TextField> m_txtBattleLv;
    std::shared_ptr<platform::ListCollection> m_rows;
    std::shared_ptr<platform::List> m_list;
};

} // namespace vexar
