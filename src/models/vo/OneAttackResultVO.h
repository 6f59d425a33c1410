// What one attack step did to one target. The defender is the slot record of the troop, which
// the playback updates in place.
#pragma once

#include <cstdint>
#include <memory>

namespace vexar {

class VexarWithPilotVO;

class OneAttackResultVO {
public:
    // None when the position named holds no unit.
    std::shared_ptr<VexarWithPilotVO> defender;
    // The target's SP and HP after the step; HP 0 or less: it is destroyed.
    std::int32_t defendSP = 0;
    bool bMiss = false;
    bool bCrit = false;
    std::int32_t damage = 0;
    std::int32_t hpLeft = 0;
};

} // namespace vexar
