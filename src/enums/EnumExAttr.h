// Attribute codes. 1 to 9 are the nine stats of a mech; all eleven are also the codes of
// equipment extra attributes and of fates, where code c + 100 targets the same as code c.
#pragma once

#include <cstdint>

namespace vexar {

class EnumExAttr final {
public:
    EnumExAttr() = delete;

    static constexpr std::int32_t ATTACK = 1;
    // Near (melee) defence.
    static constexpr std::int32_t NEARDEF = 2;
    // Far (ranged) defence.
    static constexpr std::int32_t FARDEF = 3;
    static constexpr std::int32_t HP = 4;
    static constexpr std::int32_t SPEED = 5;
    static constexpr std::int32_t DODGE = 6;
    static constexpr std::int32_t HIT = 7;
    static constexpr std::int32_t CRIT = 8;
    static constexpr std::int32_t ANTICRIT = 9;
    // No stat of its own: adds to attack, both defences and HP at once; in the troop technology
    // the front row's damage reduction.
    static constexpr std::int32_t SUPER = 10;
    // No stat of its own: adds to both defences at once; in the troop technology the middle
    // row's damage bonus.
    static constexpr std::int32_t ADDHURT = 11;
};

} // namespace vexar
