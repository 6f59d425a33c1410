// One page of the applicant window: four applicant cards side by side, pooled by the window.
#pragma once

#include "uis/guild/ApplicantItem.h"
#include "uis/hangar/PooledPage.h"

#include <memory>

namespace vexar {

class MySwf;

class ApplicantItems : public PooledPage<ApplicantItems, ApplicantItem, 4> {
public:
    // A page from the pool, or a new one when the pool is empty.
    static std::shared_ptr<ApplicantItems> createApplicantItems(const std::shared_ptr<Pool>& pool, MySwf& layout) {
        return fromPool(pool, layout);
    }

    explicit ApplicantItems(MySwf& layout);
};

} // namespace vexar
