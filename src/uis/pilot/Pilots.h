// One page of pilot cards: the grid "spr_pilot_grid" of the pilot layout with its four cards,
// pooled by the pilot list.
#pragma once

#include "uis/hangar/PooledPage.h"
#include "uis/pilot/PilotItem.h"

#include <memory>

namespace vexar {

class MySwf;

class Pilots : public PooledPage<Pilots, PilotItem, 4> {
public:
    // A page from the pool, or a new one built from the layout when the pool is empty.
    static std::shared_ptr<Pilots> createPilots(const std::shared_ptr<Pool>& pool, MySwf& layout) {
        return fromPool(pool, layout);
    }

    explicit Pilots(MySwf& layout);
};

} // namespace vexar
