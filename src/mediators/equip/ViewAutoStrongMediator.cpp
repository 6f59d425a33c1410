/*
 * Binds the result window's close event, telling the tutorial before the window is hidden.
 */
#include "mediators/equip/ViewAutoStrongMediator.h"

#include "enums/EnumEventType.h"
#include "platform/events/EventDispatcher.h"

namespace vexar {

ViewAutoStrongMediator::ViewAutoStrongMediator() {
    onClick(ViewAutoStrongWnd::CLICK_CLOSE, [this] {
        m_dispatcher->dispatch(EnumEventType::NEXT_GUIDE, false);
        closeView({.keepHidden = true});
    });
}

} // namespace vexar
