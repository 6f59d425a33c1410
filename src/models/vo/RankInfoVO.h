// One row of a ranking list: the arena top ten, the tower floor ranking, the world-boss damage
// ranking, the lottery winners. Borrowed from the object pool by the ranking answers.
#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <string>

namespace vexar {

class TitleVO;

class RankInfoVO {
public:
    // A new row with every field copied; the title record and a record held in param are shared.
    std::shared_ptr<RankInfoVO> clone() const;

    // The EnumRankType of the list.
    std::int32_t ranktype = 0;
    // The place, from 1.
    std::int32_t rank = 0;
    std::int32_t userdbid = 0;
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
    // A value of the list's own, such as the share of the boss's HP or a lottery silver bonus.
    std::any param;
};

} // namespace vexar
