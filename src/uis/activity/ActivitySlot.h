// The slots of the activity window: the number an opening selects, a slot button and its panel go
// by. The window, the command that builds its slots and every way into it use these.
#pragma once

#include <cstdint>

namespace vexar {

class ActivitySlot final {
public:
    ActivitySlot() = delete;

    static constexpr std::int32_t TIMED_TOPUP = 0;
    static constexpr std::int32_t SIGN_IN = 1;
    static constexpr std::int32_t LEVEL_GIFT = 2;
    static constexpr std::int32_t VIP_GIFT = 3;
    static constexpr std::int32_t BOSS = 4;
    static constexpr std::int32_t DAILY_BATTLE = 5;
    static constexpr std::int32_t TOWER = 6;
    static constexpr std::int32_t RED_PACKET = 7;
    static constexpr std::int32_t SINGLE_TOPUP = 8;
    static constexpr std::int32_t DAILY_TOPUP = 9;
    static constexpr std::int32_t CASINO = 10;
    static constexpr std::int32_t COUNT = 11;
    // The last slot offered in the store-review mode.
    static constexpr std::int32_t LAST_REVIEW = LEVEL_GIFT;
};

} // namespace vexar
