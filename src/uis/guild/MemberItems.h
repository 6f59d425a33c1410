// One page of the member window: four member cards side by side, pooled by the window.
#pragma once

#include "uis/guild/MemberItem.h"
#include "uis/hangar/PooledPage.h"

#include <memory>

namespace vexar {

class MySwf;

class MemberItems : public PooledPage<MemberItems, MemberItem, 4> {
public:
    // A page from the pool, or a new one when the pool is empty.
    static std::shared_ptr<MemberItems> createMemberItems(const std::shared_ptr<Pool>& pool, MySwf& layout) {
        return fromPool(pool, layout);
    }

    explicit MemberItems(MySwf& layout);
};

} // namespace vexar
