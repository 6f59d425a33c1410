// The result record of the fight being shown, made new with its kind by the command that starts
// a fight and held by FightModel until the city or the campaign screen opens again. The award
// replies fill the rewards.
#pragma once

#include "models/vo/BattleBaseVO.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vexar {

// One item reward of a fight.
struct FightAwardEntry {
    std::string name;
    std::int32_t count = 0;
    // The icon's path and its cache key.
    std::string url;
    std::string ldname;
    BattleAward source;
    // Set for mech fragments only.
    std::optional<bool> bCrisp;
};

class FightResultVO {
public:
    FightResultVO() = default;
    explicit FightResultVO(std::int32_t fightType) : type(fightType) {}

    // An EnumFightType code.
    std::int32_t type = 0;
    // An EnumFightResult code.
    std::int32_t result = 0;
    std::int32_t yueli = 0;
    std::int32_t exp = 0;
    // Stars given, 0 to 3.
    std::int32_t rank = 0;
    std::int32_t silver = 0;
    std::int32_t honour = 0;
    std::int32_t prestige = 0;
    std::int32_t friendPoint = 0;
    // No reply fills these two.
    std::int32_t gongxun = 0;
    std::int32_t warScore = 0;
    // None until an award reply builds it.
    std::optional<std::vector<FightAwardEntry>> vecAward;
};

} // namespace vexar
