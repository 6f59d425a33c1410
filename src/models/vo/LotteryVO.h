// The player's daily lottery: the draws left (set by the studio's levy answer, the lottery
// information and each draw), the numbers drawn today, yesterday's biggest number, today's
// top-award bonus (0 until the lottery information says otherwise) and the eleven prize slots of
// yesterday and of today (slot 0 the top award, slots 1 to 10 the numbered prizes), each its own
// record from the start, with its rank and silver bonus from the bonus table.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace vexar {

class RankInfoVO;

class LotteryVO {
public:
    static constexpr std::size_t SLOT_COUNT = 11;
    using Slots = std::array<std::shared_ptr<RankInfoVO>, SLOT_COUNT>;

    std::int32_t nremaincount = 0;
    std::vector<std::int32_t> vtodayrec;
    std::int32_t nyesterdaybiggesthello = 0;
    Slots vyesterday{};
    Slots vtodayday{};
    std::int32_t nfirsthellobonus = 0;
};

} // namespace vexar
