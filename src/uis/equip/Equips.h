// One page of equipment cards: the grid "spr_equip_grid" of the mech layout with its four cards,
// pooled across the five tabs of the all-equipment window.
#pragma once

#include "uis/equip/EquipItem.h"
#include "uis/hangar/PooledPage.h"

#include <memory>

namespace vexar {

class MySwf;

class Equips : public PooledPage<Equips, EquipItem, 4> {
public:
    // A page from the pool, or a new one built from the layout when the pool is empty.
    static std::shared_ptr<Equips> createEquips(const std::shared_ptr<Pool>& pool, MySwf& layout) {
        return fromPool(pool, layout);
    }

    explicit Equips(MySwf& layout);
};

} // namespace vexar
