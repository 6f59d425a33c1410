// Effect codes of a mech's charge slots, matched against a slot kind's effect type. Each is 100
// plus the EnumExAttr code of the stat it raises; charge_def (100 + ADDHURT) raises near and far
// defence alike, and no code raises a single defence.
#pragma once

#include <cstdint>

namespace vexar {

class EnumChargeType final {
public:
    EnumChargeType() = delete;

    static constexpr std::int32_t charge_attack = 101;
    static constexpr std::int32_t charge_hp = 104;
    static constexpr std::int32_t charge_speed = 105;
    static constexpr std::int32_t charge_dodge = 106;
    static constexpr std::int32_t charge_hit = 107;
    static constexpr std::int32_t charge_crit = 108;
    static constexpr std::int32_t charge_anticrit = 109;
    static constexpr std::int32_t charge_def = 111;
};

} // namespace vexar
