// An honour-shop entry with the player's buy count, held by HonorShopModel.
#pragma once

#include "models/vo/HonorShopBaseVO.h"

#include <cstdint>

namespace vexar {

class HonorShopVO : public HonorShopBaseVO {
public:
    HonorShopVO() = default;
    // The table record's values with no exchange made yet.
    explicit HonorShopVO(const HonorShopBaseVO& record) : HonorShopBaseVO(record) {}

    // Today for an entry with a daily limit, ever for one with a total limit.
    std::int32_t buycount = 0;

    // Only a positive total limit counts every exchange ever made; any other entry counts per day.
    bool hasDailyLimit() const { return totalTime <= 0; }
    // The exchanges still allowed under the entry's limit (negative once the server let more
    // through); wide enough for any two counts the server sends.
    std::int64_t timesLeft() const {
        return static_cast<std::int64_t>(hasDailyLimit() ? dailyTime : totalTime) - buycount;
    }
};

} // namespace vexar
