/*
 * Builds a page from its grid; PooledPage makes the cards.
 */
#include "uis/hangar/MSes.h"

#include "uis/common/MySwf.h"

namespace vexar {

MSes::MSes(MySwf& layout) : PooledPage(layout.createSprite("spr_ms_grid")) {}

} // namespace vexar
