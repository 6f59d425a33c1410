#include "models/vo/VexarWithPilotVO.h"

namespace vexar {

void VexarWithPilotVO::clear() {
    dbID = 0;
    pilotDBID = 0;
    vexarDBID = 0;
    state = 0;
    troopID = NO_TROOP;
    pos = 0;
    startTime = 0;
    endTime = 0;
    trainingMode = 0;
    pilot.reset();
    vexar.reset();
    currHP = 0;
    maxHP = 0;
    currSP = 0;
    maxSP = 0;
    oldBuff.clear();
}

} // namespace vexar
