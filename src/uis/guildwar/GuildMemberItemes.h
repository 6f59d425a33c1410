// One page of the formation window's signed-up members: eighteen name slots over the war
// layout's "spr_formation_item". Pages are pooled by the window that shows them.
#pragma once

#include "uis/guildwar/GuildMemberItem.h"
#include "uis/hangar/PooledPage.h"

#include <memory>

namespace vexar {

class MySwf;

class GuildMemberItemes : public PooledPage<GuildMemberItemes, GuildMemberItem, 18> {
public:
    // A page from the pool, or a new one built over the layout when the pool is empty.
    static std::shared_ptr<GuildMemberItemes> take(const std::shared_ptr<Pool>& pool, MySwf& layout) {
        return fromPool(pool, layout);
    }

    explicit GuildMemberItemes(MySwf& layout);
};

} // namespace vexar
