// The single top-up panel (slot 8 of the activity window): the single-top-up tiers with the line
// naming every tier's amount; no countdown, no progress.
#pragma once

#include "uis/activity/ActivityOne.h"

namespace vexar {

class ActivityEight : public ActivityOne {
public:
    ActivityEight();
};

} // namespace vexar
