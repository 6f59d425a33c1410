// One page of bag cards: the grid "spr_storehouse_grid" of the bag's layout (in the language of
// the run) with its four cards. The three tabs of the bag draw their pages from one pool.
#pragma once

#include "uis/hangar/PooledPage.h"
#include "uis/pack/Item.h"

#include <memory>

namespace vexar {

class MySwf;

class Itemes : public PooledPage<Itemes, Item, 4> {
public:
    // A page from the pool, or a new one built from the layout when the pool is empty.
    static std::shared_ptr<Itemes> createItemes(const std::shared_ptr<Pool>& pool, MySwf& layout) {
        return fromPool(pool, layout);
    }

    explicit Itemes(MySwf& layout);
};

} // namespace vexar
