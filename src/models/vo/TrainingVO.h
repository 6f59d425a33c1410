// One of the player's six training slots (SelfModel::vecTraining): whether it is unlocked, the
// mech-and-pilot record placed in it and when its training ends.
#pragma once

#include "models/vo/TrainingBaseVO.h"

#include <cstdint>
#include <memory>

namespace vexar {

class TrainingModeVO;
class VexarWithPilotVO;

class TrainingVO : public TrainingBaseVO {
public:
    TrainingVO() = default;
    // A slot of the row's index, prices and modes (the mode list is shared).
    explicit TrainingVO(const TrainingBaseVO& row) : TrainingBaseVO(row) {}

    // The mode at that place of the mode list (0 to 3), or null.
    std::shared_ptr<const TrainingModeVO> modeAt(std::int32_t place) const;
    // A pair and an end time: the slot trains, whatever the clock says.
    bool isTraining() const;
    // Open and holding the table's four modes; any other slot shows locked.
    bool isUsable() const;

    bool bOpen = false;
    // Chosen for a training or training now; the same record as in the player's slot list.
    std::shared_ptr<VexarWithPilotVO> vexarWithPilot;
    // Server seconds; 0 while no training runs.
    double endTime = 0;
    bool bReport = false;
    bool bSkipUseGold = false;
};

} // namespace vexar
