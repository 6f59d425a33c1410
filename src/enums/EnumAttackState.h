// What one attack did to one target, as the server's nattackstate gives it. Any other value
// plays as a plain hit.
#pragma once

#include <cstdint>

namespace vexar {

class EnumAttackState final {
public:
    EnumAttackState() = delete;

    static constexpr std::int32_t MISS = 0;
    static constexpr std::int32_t HIT = 1;
    // A critical hit.
    static constexpr std::int32_t CRIT = 2;
};

} // namespace vexar
