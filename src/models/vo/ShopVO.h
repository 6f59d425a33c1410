// One market row of ShopConfig, carrying the player's state for the offer while the program
// runs. NOTE: the goods and the dates of the limited shop come with the market.
#pragma once

#include <cstdint>

namespace vexar {

class ShopVO {
public:
    // The row's own id, carried by a buy request and by the bought-count push.
    std::int32_t id = 0;
    // In gold.
    std::int32_t price = 0;
    std::int32_t oldprice = 0;
    // Market section: 1 props, 2 gift packs, 3 limited shop.
    std::int32_t type = 0;
    std::int32_t flag = 0;
    // How many of the goods the player holds.
    std::int32_t count = 0;
    bool bBuy = false;
    // Purchases allowed per day (0: no daily limit) and in total (0: no total limit).
    std::int32_t dailyTime = 0;
    std::int32_t totalTime = 0;
    std::int32_t needVipLevel = 0;
    // Purchases made, as the server reports them; one count serves both limits.
    std::int32_t buycount = 0;
};

} // namespace vexar
