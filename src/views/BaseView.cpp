/*
 * Cuts the signal listeners first, then runs the sprite's own disposal.
 */
#include "views/BaseView.h"

namespace vexar {

void BaseView::dispose() {
    removeAllSignalListeners();
    platform::Sprite::dispose();
}

} // namespace vexar
