// The sweep result window: one row per swept round, in arrival order, each fading in after the
// one before and bringing its rewards when it is fully shown, the list scrolling along. A
// touched reward raises ITEM_CLICK with the reward beside the base's CLICK. setTotolcount starts
// a new list; clear() empties it and ends every fade at once.
#pragma once

#include "models/vo/AutoBattleAwardVO.h"
#include "uis/common/BaseWnd.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace platform {
class ScrollContainer;
class Tween;
} // namespace platform

namespace vexar {

class ResultItem;

class AutoFightResultWnd : public BaseWnd {
public:
    // Carries the touched reward (an AutoBattleAwardVO::Reward).
    static constexpr const char* ITEM_CLICK = "ITEM_CLICK";
    static constexpr double WIDTH = 888;
    static constexpr double HEIGHT = 540;
    static constexpr double LIST_WIDTH = 825;
    static constexpr double LIST_HEIGHT = 440;
    // Rows are 207 high with 20 between them.
    static constexpr double ROW_STEP = 227;

    AutoFightResultWnd();

    // A new list whose first round is numbered from the index: the records and the row index
    // start again and the opening plays.
    void setTotolcount(std::int32_t startRound);
    // Numbers the record with the next round, then places and fades in its row. A round that comes
    // after the window was closed is dropped, so the next opening starts with an empty list.
    void addAwardItem(const std::shared_ptr<AutoBattleAwardVO>& award);
    // Closed: every row leaves the list, which scrolls back to the top, and every fade ends now.
    void clear();

    const std::vector<std::shared_ptr<AutoBattleAwardVO>>& awards() const { return m_awards; }
    std::vector<std::shared_ptr<ResultItem>> rows() const;
    platform::ScrollContainer& list() { return *m_list; }

    void dispose() override;

private:
    void playOpening();
    void fadeIn(const std::shared_ptr<ResultItem>& row);
    void onRowShown(const std::shared_ptr<ResultItem>& row, bool first);
    void endFades();

    std::shared_ptr<platform::Sprite> m_background;
    std::shared_ptr<platform::Button> m_btnClose;
    std::shared_ptr<platform::ScrollContainer> m_list;
    std::vector<std::shared_ptr<AutoBattleAwardVO>> m_awards;
    std::vector<std::shared_ptr<platform::Tween>> m_fades;
    std::int32_t m_nextRound = 0;
    std::int32_t m_nextRow = 0;
    // The delay of the last fade since the window was made or cleared; none before the first.
    double m_lastDelay = -1;
    bool m_closed = false;
};

} // namespace vexar
