// The player's mine counters as the server last sent them: the mine inspire (stored only) and,
// per grade, the attacks made, left and bought, the robberies won and whether a mine of the grade
// is held.
#pragma once

#include <cstdint>
#include <map>

namespace vexar {

// The counters of one grade.
class OneMineBattleInfo {
public:
    std::int32_t quality = 0;
    std::int32_t attackedCount = 0;
    std::int32_t remainAttackCount = 0;
    std::int32_t buyCount = 0;
    std::int32_t totalWin = 0;
    bool bOwned = false;
};

class MineBattleInfo {
public:
    // The grade's counters, or null when the server sent none.
    OneMineBattleInfo* counters(std::int32_t grade) {
        const auto found = dictInfo.find(grade);
        return found == dictInfo.end() ? nullptr : &found->second;
    }

    std::int32_t inspireCount = 0;
    std::int32_t inspireRemainTime = 0;
    std::int32_t inspireEffect = 0;
    std::map<std::int32_t, OneMineBattleInfo> dictInfo;
};

} // namespace vexar
