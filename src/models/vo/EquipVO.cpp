/*
 * Lays a configuration row into an owned piece and derives its stat from the strengthening level.
 */
#include "models/vo/EquipVO.h"

#include <cmath>

namespace vexar {

EquipVO::EquipVO(const EquipBaseVO* config) {
    clone(config);
}

void EquipVO::clone(const EquipBaseVO* config) {
    if (config != nullptr) {
        // Assigns the base part only, so dbID, level, lock, count and vexar keep their values.
        EquipBaseVO::operator=(*config);
    }
}

double EquipVO::getAddedStat() const {
    // With baseAttr 10, attrStrGrowth 2.5 and level 3, the sum 17.5 gives 17.
    return std::trunc(baseAttr + attrStrGrowth * level);
}

} // namespace vexar
