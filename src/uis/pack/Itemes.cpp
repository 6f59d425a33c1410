/*
 * Builds a page of cards on a grid sprite from the given layout.
 */
#include "uis/pack/Itemes.h"

#include "uis/common/BaseWnd.h"
#include "uis/common/MySwf.h"

namespace vexar {

Itemes::Itemes(MySwf& layout) : PooledPage(layout.createSprite(BaseWnd::getResName("spr_storehouse_grid"))) {}

} // namespace vexar
