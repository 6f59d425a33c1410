/*
 * Builds a page from its grid; PooledPage makes the four cards.
 */
#include "uis/hangar/Fragments.h"

#include "uis/common/BaseWnd.h"
#include "uis/common/MySwf.h"

namespace vexar {

Fragments::Fragments(MySwf& layout) : PooledPage(layout.createSprite(BaseWnd::getResName("spr_fragment_grid"))) {}

} // namespace vexar
