/*
 * Draws the window by placing one layout sprite at its origin.
 */
#include "uis/common/WaitWnd.h"

#include "uis/common/MySwf.h"
#include "uis/common/SwfHelper.h"

namespace vexar {

WaitWnd::WaitWnd() {
    SwfHelper::getInstance().createSprite(s_commSwf(), "spr_wait", 0, 0, this);
}

} // namespace vexar
