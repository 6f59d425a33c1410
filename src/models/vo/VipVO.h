// One VIP level: the top-up that reaches it and the privileges and daily limits it grants.
#pragma once

#include <cstdint>
#include <string>

namespace vexar {

class VipVO {
public:
    // The VIP level.
    std::int32_t id = 0;
    // The total top-up that reaches the level.
    std::int32_t pay = 0;
    // The best training mode open (2 middle, 3 high, 4 top).
    std::int32_t trainOpen = 0;
    // The best pilot wash mode open (2 middle, 3 high).
    std::int32_t washOpen = 0;
    std::int32_t openRecruit = 0;
    // The privileges, line breaks applied.
    std::string tips;
    // Studio collections per day.
    std::int32_t pressTime = 0;
    // 1 when daily battles have no cooldown.
    std::int32_t dailyBattleNoCd = 0;
    std::int32_t dailyBattleTimes = 0;
    // The most tower climbs the player can have left.
    std::int32_t floorTime = 0;
};

} // namespace vexar
