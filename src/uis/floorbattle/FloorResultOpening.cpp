/*
 * Puts the window at its start state outright, then gives one tween both the move and the scale,
 * so position and size change together over SECONDS.
 */
#include "uis/floorbattle/FloorResultOpening.h"

#include "platform/anim/Juggler.h"
#include "platform/anim/Tween.h"
#include "platform/display/DisplayObject.h"
#include "uis/common/BaseWnd.h"

namespace vexar {

void FloorResultOpening::play(const std::shared_ptr<platform::DisplayObject>& window) {
    platform::Juggler& juggler = BaseWnd::juggler();
    juggler.killTweens(*window);
    window->setScale(0);
    window->setX(CENTRE_X);
    window->setY(CENTRE_Y);
    juggler.tween(window, SECONDS, platform::Transition::EaseOutBounce)->moveTo(0, 0).scaleTo(1);
}

} // namespace vexar
