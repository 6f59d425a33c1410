// How the lottery answers place ranked winners into the eleven prize slots. Today's list shifts
// one slot down when its first entry is of a rank above 0 with a number of 9000 or more (rank 1
// then fills the top award); yesterday's never shifts. An entry whose slot falls outside 0 to 10
// is logged and left out.
#pragma once

#include "models/vo/LotteryVO.h"

#include <cstddef>
#include <vector>

namespace google::protobuf {
template <typename T> class RepeatedPtrField;
}

namespace protocol {
class msgBingoHello;
}

namespace vexar {

struct LotterySlots {
    using Winners = google::protobuf::RepeatedPtrField<protocol::msgBingoHello>;

    // The number from which the first entry of today's list shifts it.
    static constexpr std::int32_t SHIFT_NUMBER = 9000;

    static bool shifted(const Winners& today);
    // Fills the slots in message order; the slots filled, in that order.
    static std::vector<std::size_t> fill(LotteryVO::Slots& slots, const Winners& winners, bool shift,
                                         const char* list);
};

} // namespace vexar
