// One page of the guild list: three rows side by side, pooled by the list tab. A row without a
// guild is hidden.
#pragma once

#include "uis/guild/GuildListItem.h"
#include "uis/hangar/PooledPage.h"

#include <memory>

namespace vexar {

class MySwf;

class GuildListItems : public PooledPage<GuildListItems, GuildListItem, 3> {
public:
    // A page from the pool, or a new one when the pool is empty.
    static std::shared_ptr<GuildListItems> createGuildListItems(const std::shared_ptr<Pool>& pool, MySwf& layout) {
        return fromPool(pool, layout);
    }

    explicit GuildListItems(MySwf& layout);
};

} // namespace vexar
