/*
 * Leads the player out of the activity window by way of a group load, and clears the window's tabs
 * on removal.
 */
#include "mediators/activity/ActivityWndMediator.h"

#include "common/LoadGroupVO.h"
#include "enums/EnumEventType.h"
#include "platform/events/EventDispatcher.h"
#include "tqfw/util/ObjectPool.h"

namespace vexar {

ActivityWndMediator::ActivityWndMediator() {
    onClick(ActivityWnd::CLICK_CLOSE, [this] {
        m_dispatcher->dispatch(EnumEventType::NEXT_GUIDE, false);
        auto request = ObjectPool::borrow<LoadGroupVO>();
        // SHOW_CITY is not dispatched here but travels inside the load request, with an empty
        // pointer as its payload.
        request->init("citygroup", platform::DeferredEvent::of(EnumEventType::SHOW_CITY, std::shared_ptr<LoadGroupVO>()));
        m_dispatcher->dispatch(EnumEventType::LOADGROUP, request);
    });
}

void ActivityWndMediator::onRemove() { view()->removeAllTabs(); }

} // namespace vexar
