/*
 * Only passes ActivityOne the fixed settings of this panel.
 */
#include "uis/activity/ActivityEight.h"

namespace vexar {

ActivityEight::ActivityEight() : ActivityOne(Kind{"spr_activity_item8", "spr_activity_item8_grid", false, Progress::none, true}) {}

} // namespace vexar
