// One row of a ranking list: the arena top ten, the tower floor ranking, the world-boss damage
// ranking, the lottery winners. Borrowed from the object pool by the ranking answers.
#pragma once

#include "models/vo/PlayerId.h"

#include <cstdint>
#include <memory>
#include <string>
#include <variant>

namespace vexar {

class TitleVO;

class RankInfoVO {
public:
    // A new row with every field copied; the title record is shared.
    std::shared_ptr<RankInfoVO> clone() const;

    // The EnumRankType of the list.
    std::int32_t ranktype = 0;
    // The place, from 1.
    std::int32_t rank = 0;
    PlayerId userdbid = 0;
    std::string snsid;
    std::string name;
    // The floor reached, the damage dealt, or the lottery number.
    double rankValue = 0;
    // Belongs to the title table.
    std::shared_ptr<TitleVO> title;
    std::uint32_t ranktime = 0;
    std::int32_t level = 0;
    std::string guidName;
    std::int32_t guiddbid = 0;
    // A value of the list's own: the share of the boss's maximum HP that the damage is (world
    // boss), or a lottery place's silver bonus as the bonus table writes it. Other rows hold none.
    std::variant<std::monostate, double, std::string> param;

    // The share of the boss's HP; 0 for a row that holds none.
    double hpShare() const;
    // The lottery place's silver bonus, or null for a row that holds none.
    const std::string* silverBonus() const { return std::get_if<std::string>(&param); }
};

} // namespace vexar
