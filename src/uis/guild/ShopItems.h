// One page of the guild shop: four cells in a row, pooled by the shop's tab. A cell without an
// entry is hidden.
#pragma once

#include "uis/guild/ShopItem.h"
#include "uis/hangar/PooledPage.h"

#include <memory>

namespace vexar {

class MySwf;

class ShopItems : public PooledPage<ShopItems, ShopItem, 4> {
public:
    // A page from the pool, or a new one when the pool is empty.
    static std::shared_ptr<ShopItems> createShopItems(const std::shared_ptr<Pool>& pool, MySwf& layout) {
        return fromPool(pool, layout);
    }

    explicit ShopItems(MySwf& layout);
};

} // namespace vexar
