#include "models/vo/PilotVO.h"

#include "models/vo/TalentVO.h"
#include "platform/num/Number.h"

namespace vexar {

PilotVO::PilotVO(const PilotBaseVO* config) {
    clone(config);
}

void PilotVO::clone(const PilotBaseVO* config) {
    if (config != nullptr) {
        PilotBaseVO::operator=(*config);
    }
}

void PilotVO::clear() {
    vecTalent.clear();
    id = 0;
    washFight = 0;
    washShot = 0;
    washAgile = 0;
    nprewashfight = 0;
    nprewashshot = 0;
    nprewashagile = 0;
    lock = 0;
    locktime = 0;
}

std::int32_t PilotVO::getTalentForVexar(std::int32_t type) const {
    // Summed in doubles and wrapped like the runtime's int, so no table value can overflow.
    double sum = 0;
    for (const auto& talent : vecTalent) {
        if (talent && talent->type == type) {
            sum += talent->effect;
        }
    }
    return platform::num::toInt32(sum);
}

double PilotVO::getTalentPencent(std::int32_t type) const {
    double share = 1;
    for (const auto& talent : vecTalent) {
        if (talent && talent->type == type) {
            share += talent->effect / 10000.0;
        }
    }
    return share;
}

std::int32_t PilotVO::getFight() const {
    return attribute(baseFight, washFight, TALENT_FIGHT);
}

std::int32_t PilotVO::getShot() const {
    return attribute(baseShot, washShot, TALENT_SHOT);
}

std::int32_t PilotVO::getAgile() const {
    return attribute(baseAgile, washAgile, TALENT_AGILE);
}

std::int32_t PilotVO::attribute(std::int32_t base, std::int32_t wash, std::int32_t talentType) const {
    // The sum is taken in doubles, as the runtime adds numbers, so large table values cannot
    // overflow before the share is applied.
    return platform::num::toInt32((static_cast<double>(base) + wash) * getTalentPencent(talentType));
}

} // namespace vexar
