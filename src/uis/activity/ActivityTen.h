// The daily cumulative top-up panel (slot 9 of the activity window): the daily tiers, the countdown
// to the end of the first tier and the diamonds topped up today.
#pragma once

#include "uis/activity/ActivityOne.h"

namespace vexar {

class ActivityTen : public ActivityOne {
public:
    ActivityTen();
};

} // namespace vexar
