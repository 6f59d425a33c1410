// One page of the honour shop: the grid "spr_exchane_grid" of the arena layout with its four
// cards, pooled by the shop window.
#pragma once

#include "uis/hangar/PooledPage.h"
#include "uis/honorshop/ExchangeItem.h"

#include <memory>

namespace vexar {

class MySwf;

class ExchangeItemes : public PooledPage<ExchangeItemes, ExchangeItem, 4> {
public:
    // A page from the pool, or a new one built from the layout when the pool is empty.
    static std::shared_ptr<ExchangeItemes> createExchangeItemes(const std::shared_ptr<Pool>& pool,
                                                                MySwf& layout) {
        return fromPool(pool, layout);
    }

    explicit ExchangeItemes(MySwf& layout);
};

} // namespace vexar
