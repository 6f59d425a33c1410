/*
 * Sets up ActivityOne with its own layout names and Progress::daypay.
 */
#include "uis/activity/ActivityTen.h"

namespace vexar {

ActivityTen::ActivityTen() : ActivityOne(Kind{"spr_activity_item10", "spr_activity_item1_grid", true, Progress::daypay, false}) {}

} // namespace vexar
