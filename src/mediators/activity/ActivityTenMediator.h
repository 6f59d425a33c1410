// The daily cumulative top-up panel's mediator.
#pragma once

#include "enums/EnumPayAwardType.h"
#include "mediators/activity/TopupRewardMediator.h"
#include "uis/activity/ActivityTen.h"

namespace vexar {

class ActivityTenMediator : public TopupRewardMediator<ActivityTen> {
public:
    ActivityTenMediator() : TopupRewardMediator(EnumPayAwardType::daypay) {}
};

} // namespace vexar
