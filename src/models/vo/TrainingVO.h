// One of the player's six training slots (SelfModel::vecTraining): whether it is unlocked, the
// mech-and-pilot record placed in it and when its training ends.
#pragma once

#include "models/vo/TrainingBaseVO.h"

#include <memory>

namespace vexar {

class VexarWithPilotVO;

class TrainingVO : public TrainingBaseVO {
public:
    bool bOpen = false;
    // Chosen for a training or training now; the same record as in the player's slot list.
    std::shared_ptr<VexarWithPilotVO> vexarWithPilot;
    // Server seconds; 0 while no training runs.
    double endTime = 0;
    bool bReport = false;
    bool bSkipUseGold = false;
};

} // namespace vexar
