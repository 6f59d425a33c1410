// The outcome of a fight as the server's nfightret gives it. A draw shows as a defeat.
#pragma once

#include <cstdint>

namespace vexar {

class EnumFightResult final {
public:
    EnumFightResult() = delete;

    static constexpr std::int32_t fightret_win = 0;
    static constexpr std::int32_t fightret_lose = 1;
    static constexpr std::int32_t fightret_draw = 2;
};

} // namespace vexar
