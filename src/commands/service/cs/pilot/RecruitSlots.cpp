/*
 * Looks up a school slot by index with a bounds check, for the commands that handle the server's
 * answers.
 */
#include "commands/service/cs/pilot/RecruitSlots.h"

#include "models/SelfModel.h"
#include "models/vo/RecruitVO.h"

namespace vexar {

std::shared_ptr<RecruitVO> recruitSlotAt(const SelfModel& self, std::int32_t index) {
    // An index within range can still give null, as AllRecruitCMD leaves a place empty when no
    // record fills it.
    if (index < 0 || static_cast<std::size_t>(index) >= self.vecRecruit.size()) {
        return nullptr;
    }
    return self.vecRecruit[static_cast<std::size_t>(index)];
}

} // namespace vexar
