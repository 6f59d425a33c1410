// One page of mech cards: the grid "spr_ms_grid" of the mech layout with its four cards, pooled.
#pragma once

#include "uis/hangar/MSItem.h"
#include "uis/hangar/PooledPage.h"

#include <memory>

namespace vexar {

class MySwf;

class MSes : public PooledPage<MSes, MSItem, 4> {
public:
    // A page from the pool, or a new one built from the layout when the pool is empty.
    static std::shared_ptr<MSes> createPilots(const std::shared_ptr<Pool>& pool, MySwf& layout) {
        return fromPool(pool, layout);
    }

    explicit MSes(MySwf& layout);
};

} // namespace vexar
