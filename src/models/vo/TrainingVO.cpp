/*
 * Reads a training slot's shared mode list within its bounds and derives the slot's state from its
 * pair, end time and open flag.
 */
#include "models/vo/TrainingVO.h"

#include "models/vo/TrainingModeVO.h"

namespace vexar {
namespace {

constexpr std::size_t kModeCount = 4;

} // namespace

std::shared_ptr<const TrainingModeVO> TrainingVO::modeAt(std::int32_t place) const {
    if (!vecMode || place < 0 || static_cast<std::size_t>(place) >= vecMode->size()) {
        return nullptr;
    }
    return (*vecMode)[static_cast<std::size_t>(place)];
}

bool TrainingVO::isTraining() const {
    return vexarWithPilot && endTime != 0;
}

bool TrainingVO::isUsable() const {
    // More than four modes pass too.
    return bOpen && vecMode && vecMode->size() >= kModeCount;
}

} // namespace vexar
