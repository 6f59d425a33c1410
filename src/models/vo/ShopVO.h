// One market row of ShopConfig, carrying the player's state for the offer while the program
// runs: the goods held, whether a VIP pack was bought, the purchases of a limited offer.
#pragma once

#include "models/vo/HonorShopBaseVO.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>

namespace vexar {

class ItemBaseVO;

class ShopVO {
public:
    // The row's own id, carried by a buy request and by the bought-count push.
    std::int32_t id = 0;
    // In gold.
    std::int32_t price = 0;
    std::int32_t oldprice = 0;
    // Market section: 1 props, 2 gift packs, 3 limited shop.
    std::int32_t type = 0;
    // The badge; 3 marks a discounted offer.
    std::int32_t flag = 0;
    // The mech, pilot, equipment or item record offered; empty when no table holds its id.
    HonorShopGoods item;
    // How many of the goods the player holds.
    std::int32_t count = 0;
    bool bBuy = false;
    // The row's dates, milliseconds since the epoch.
    double beginTime = std::numeric_limits<double>::quiet_NaN();
    double overTime = std::numeric_limits<double>::quiet_NaN();
    // Purchases allowed per day (0: no daily limit) and in total (0: no total limit).
    std::int32_t dailyTime = 0;
    std::int32_t totalTime = 0;
    std::int32_t needVipLevel = 0;
    // Purchases made, as the server reports them; one count serves both limits.
    std::int32_t buycount = 0;

    bool hasGoods() const { return !std::holds_alternative<std::monostate>(item); }
    // The goods' own id, or nothing for a row without goods.
    std::optional<std::int32_t> goodsId() const;
    // The goods when they are an item, else nullptr.
    std::shared_ptr<ItemBaseVO> goodsItem() const;
    // An item of type 12, opened from the bag into its bundle.
    bool isVipPack() const;
};

} // namespace vexar
