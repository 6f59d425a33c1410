/*
 * Builds a pilot page around the layout's grid sprite.
 */
#include "uis/pilot/Pilots.h"

#include "uis/common/MySwf.h"

namespace vexar {

Pilots::Pilots(MySwf& layout) : PooledPage(layout.createSprite("spr_pilot_grid")) {}

} // namespace vexar
