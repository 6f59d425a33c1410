/*
 * Turns the ranks of a winner list into slot indexes and writes the winners there; shifted picks
 * the offset for today's list and fill applies it.
 */
#include "commands/service/cs/lottery/LotterySlots.h"

#include "models/vo/RankInfoVO.h"
#include "platform/log/Log.h"
#include "protocol/lottery.pb.h"

#include <string>

namespace vexar {

bool LotterySlots::shifted(const Winners& today) {
    // The empty test comes first because Get(0) needs an element. A first entry of rank 1 with
    // 9000 shifts the list; rank 0, or a number of 8999, does not.
    return !today.empty() && today.Get(0).nrank() > 0 && today.Get(0).nhellonum() >= SHIFT_NUMBER;
}

std::vector<std::size_t> LotterySlots::fill(LotteryVO::Slots& slots, const Winners& winners, bool shift,
                                            const char* list) {
    std::vector<std::size_t> filled;
    for (const auto& winner : winners) {
        // With the shift, rank 1 goes to slot 0 and rank 11 to slot 10, while rank 0 gives -1 and
        // is skipped.
        const std::int64_t slot = static_cast<std::int64_t>(winner.nrank()) - (shift ? 1 : 0);
        if (slot < 0 || slot >= static_cast<std::int64_t>(LotteryVO::SLOT_COUNT) ||
            !slots[static_cast<std::size_t>(slot)]) {
            platform::logWarning(std::string("LotterySlots: ") + list + " names the rank " +
                                 std::to_string(winner.nrank()) + ", which has no slot");
            continue;
        }
        // Slots the list does not name keep their old winner. If a rank comes twice, the later
        // entry stays and the slot is returned twice.
        RankInfoVO& record = *slots[static_cast<std::size_t>(slot)];
        record.userdbid = playerIdOf(winner.nuserdbid());
        record.name = winner.strname();
        record.rankValue = winner.nhellonum();
        filled.push_back(static_cast<std::size_t>(slot));
    }
    return filled;
}

} // namespace vexar
