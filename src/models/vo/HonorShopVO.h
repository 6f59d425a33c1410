// An honour-shop entry with the player's buy count, held by HonorShopModel.
#pragma once

#include "models/vo/HonorShopBaseVO.h"

#include <cstdint>

namespace vexar {

class HonorShopVO : public HonorShopBaseVO {
public:
    // Today for an entry with a daily limit (totalTime 0), ever for one with a total limit.
    std::int32_t buycount = 0;

    bool hasDailyLimit() const { return totalTime == 0; }
};

} // namespace vexar
