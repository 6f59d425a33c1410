// The timed cumulative top-up panel's mediator.
#pragma once

#include "enums/EnumPayAwardType.h"
#include "mediators/activity/TopupRewardMediator.h"
#include "uis/activity/ActivityOne.h"

namespace vexar {

class ActivityOneMediator : public TopupRewardMediator<ActivityOne> {
public:
    ActivityOneMediator() : TopupRewardMediator(EnumPayAwardType::timepay) {}
};

} // namespace vexar
