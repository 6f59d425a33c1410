/*
 * Handles the window's own buttons, with city and help both opened through a group load that
 * carries the event to follow.
 */
#include "mediators/formation/FormationWndMediator.h"

#include "common/LoadGroupVO.h"
#include "enums/EnumEventType.h"
#include "platform/events/EventDispatcher.h"
#include "tqfw/util/ObjectPool.h"

namespace vexar {

FormationWndMediator::FormationWndMediator() {
    onClick(FormationWnd::CLICK_CLOSE, [this] {
        // In GuideWndMediator false means moving on a step, where true would show the current one
        // again.
        m_dispatcher->dispatch(EnumEventType::NEXT_GUIDE, false);
        auto request = ObjectPool::borrow<LoadGroupVO>();
        // The city event takes a load request as its payload; a typed null fills that place.
        request->init("citygroup",
                      platform::DeferredEvent::of(EnumEventType::SHOW_CITY, std::shared_ptr<LoadGroupVO>()));
        m_dispatcher->dispatch(EnumEventType::LOADGROUP, request);
    });
    onClick(FormationWnd::CLICK_RETURN, [this] { closeView({.keepHidden = true}); });
    onClick(FormationWnd::CLICK_HELP, [this] {
        auto request = ObjectPool::borrow<LoadGroupVO>();
        request->init("vipgroup", platform::DeferredEvent::of(EnumEventType::SHOW_DIRECT, HELP_TOPIC));
        m_dispatcher->dispatch(EnumEventType::LOADGROUP, request);
    });
}

void FormationWndMediator::onRemove() {
    // The view is used unchecked, so it must still be attached when this runs.
    view()->removeAllTabs();
}

} // namespace vexar
