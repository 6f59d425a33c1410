// One page of school slot cards: the grid "spr_recruit_grid" (in the language's version) of the
// pilot layout with its four cards, pooled by the school.
#pragma once

#include "uis/hangar/PooledPage.h"
#include "uis/pilot/RecruitItem.h"

#include <memory>

namespace vexar {

class MySwf;

class Recruits : public PooledPage<Recruits, RecruitItem, 4> {
public:
    // A page from the pool, or a new one built from the layout when the pool is empty.
    static std::shared_ptr<Recruits> createRecruits(const std::shared_ptr<Pool>& pool, MySwf& layout) {
        return fromPool(pool, layout);
    }

    explicit Recruits(MySwf& layout);

private:
    static std::shared_ptr<platform::Sprite> raisedGrid(MySwf& layout);
};

} // namespace vexar
