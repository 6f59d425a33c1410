// One page of the pioneer picker: four member cards in a row, pooled by the picker.
#pragma once

#include "uis/guildwar/MemberSelectItem.h"
#include "uis/hangar/PooledPage.h"

#include <memory>

namespace vexar {

class MySwf;

class MemberSelectItems : public PooledPage<MemberSelectItems, MemberSelectItem, 4> {
public:
    static constexpr double CARD_STEP = 218;

    // A page from the pool, or a new one built over the guild layout when the pool is empty.
    static std::shared_ptr<MemberSelectItems> take(const std::shared_ptr<Pool>& pool, MySwf& layout) {
        return fromPool(pool, layout);
    }

    explicit MemberSelectItems(MySwf& layout);
};

} // namespace vexar
