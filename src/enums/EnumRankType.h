// Kinds of ranking lists: the kind of a ranking request and the key of the ranking cache.
#pragma once

#include <cstdint>

namespace vexar {

class EnumRankType final {
public:
    EnumRankType() = delete;

    static constexpr std::int32_t ranktype_honour = 0;
    static constexpr std::int32_t ranktype_power = 1;
    static constexpr std::int32_t ranktype_honour_value = 2;
    // The tower floor ranking.
    static constexpr std::int32_t ranktype_floor = 3;
    // The number of kinds, not a kind.
    static constexpr std::int32_t ranktype_count = 4;
};

} // namespace vexar
