// One level of a talent, a row of the talent table. Pilots share these rows; four of the effect
// types add to the ratings of the mech the pilot flies.
#pragma once

#include <cstdint>
#include <string>

namespace vexar {

class TalentVO {
public:
    // Also the id of the talent's item in the item table.
    std::int32_t id = 0;
    // The name with its level.
    std::string name;
    std::string nameNolv;
    // 1 fight, 2 shot, 3 agile (shares); 19 hit, 20 dodge, 21 critical, 22 anti-critical (flat
    // rating points); other types have effects the client does not compute.
    std::int32_t type = 0;
    std::int32_t effecttype = 0;
    // Ten-thousandths for types 1 to 3, rating points for types 19 to 22.
    std::int32_t effect = 0;
    std::int32_t level = 0;
    // Wisdom needed to raise the talent to the next level.
    std::int32_t cost = 0;
    // The next level's talent (and its item).
    std::int32_t nextLvId = 0;
    std::string url;
    std::string info;
};

} // namespace vexar
