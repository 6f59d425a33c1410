// The player's lottery record as far as the studio reads and writes it: the draws left (set by
// the studio's levy answer and the lottery information) and today's first-draw bonus (0 until
// the lottery information says otherwise).
#pragma once

#include <cstdint>

namespace vexar {

class LotteryVO {
public:
    std::int32_t nremaincount = 0;
    std::int32_t nfirsthellobonus = 0;
};

} // namespace vexar
