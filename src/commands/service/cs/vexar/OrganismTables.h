// The tables that building an owned mech from its server record looks up, as the mech pushes
// and the advance and absorb answers hand them to VexarVO::fromOrganism.
#pragma once

#include "configs/ChargeConfig.h"
#include "models/vo/VexarVO.h"

namespace vexar {

inline VexarVO::OrganismTables organismTables(const VexarConfig& vexars, const VexarExpConfig& exps,
                                              const AdvanceConfig& advances, const ChargeConfig& charges) {
    return {vexars, exps, advances, [&charges](std::int32_t kindId) { return charges.getChargeByID(kindId); }};
}

} // namespace vexar
