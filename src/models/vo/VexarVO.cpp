#include "models/vo/VexarVO.h"

#include <cmath>

namespace vexar {

VexarVO::VexarVO(const VexarBaseVO* config) {
    clone(config);
}

void VexarVO::clone(const VexarBaseVO* config) {
    if (config == nullptr) {
        return;
    }
    const std::int32_t ownCamp = camp;
    VexarBaseVO::operator=(*config);
    camp = ownCamp;
}

void VexarVO::clear() {
    dbID = 0;
    level = 0;
    skillLevel = 0;
    exp = 0;
    maxExp = 0;
    powerStrLv = 0;
    mechaStrLv = 0;
    weaponStrLv = 0;
    energyStrLv = 0;
    count = 0;
    bLock = false;
    actionSkill = false;
    bGoldEgg = false;
    param.reset();
}

double VexarVO::getRate(double rating) const {
    constexpr double pivotLevel = 30;
    if (level >= pivotLevel) {
        return std::trunc(rating * (pivotLevel / level) * 100) / 100;
    }
    if (rating == 0) {
        return 0;
    }
    return rating + (pivotLevel - level) / 10;
}

} // namespace vexar
