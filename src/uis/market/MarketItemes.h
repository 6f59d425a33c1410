// One page of the market: four cards side by side, 223 apart, built from the market's layout.
// The three sections draw their pages from one pool.
#pragma once

#include "uis/hangar/PooledPage.h"
#include "uis/market/MItem.h"

#include <memory>

namespace vexar {

class MySwf;

class MarketItemes : public PooledPage<MarketItemes, MItem, 4> {
public:
    // A page from the pool, or a new one built from the layout when the pool is empty.
    static std::shared_ptr<MarketItemes> createItemes(const std::shared_ptr<Pool>& pool, MySwf& layout) {
        return fromPool(pool, layout);
    }

    explicit MarketItemes(MySwf& layout);
};

} // namespace vexar
