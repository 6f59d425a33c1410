// One page of fragment cards: the grid "spr_fragment_grid" of the mech layout (in the language of
// the run) with its four cards, pooled as the mech pages are.
#pragma once

#include "uis/hangar/FragmentItem.h"
#include "uis/hangar/PooledPage.h"

#include <memory>

namespace vexar {

class MySwf;

class Fragments : public PooledPage<Fragments, FragmentItem, 4> {
public:
    // A page from the pool, or a new one built from the layout when the pool is empty.
    static std::shared_ptr<Fragments> createFragments(const std::shared_ptr<Pool>& pool, MySwf& layout) {
        return fromPool(pool, layout);
    }

    explicit Fragments(MySwf& layout);
};

} // namespace vexar
