// One entry of a shop table (honour shop, guild shop): what one exchange costs and how often it
// may be made. NOTE: the goods the entry gives come with the shops.
#pragma once

#include <cstdint>

namespace vexar {

class HonorShopBaseVO {
public:
    // The entry's id, sent to buy it and carried by its buy count.
    std::int32_t id = 0;
    std::int32_t costHonor = 0;
    // Exchanges allowed per day, for an entry with a daily limit.
    std::int32_t dailyTime = 0;
    // Exchanges allowed in total; 0 for an entry with a daily limit.
    std::int32_t totalTime = 0;
    // How many of the goods one exchange gives.
    std::int32_t number = 0;
    // The guild shop building level from which the entry can be bought.
    std::int32_t level = 0;
};

} // namespace vexar
