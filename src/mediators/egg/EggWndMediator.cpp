/*
 * Leaves the egg window in one of two ways: closing asks for the city's load group, returning just
 * hides the window.
 */
#include "mediators/egg/EggWndMediator.h"

#include "common/LoadGroupVO.h"
#include "enums/EnumEventType.h"
#include "platform/events/EventDispatcher.h"
#include "tqfw/util/ObjectPool.h"
#include "views/WindowOpener.h"

namespace vexar {

EggWndMediator::EggWndMediator() {
    onClick(EggWnd::CLICK_CLOSE, [this] {
        m_dispatcher->dispatch(EnumEventType::NEXT_GUIDE, false);
        auto request = ObjectPool::borrow<LoadGroupVO>();
        // SHOW_CITY travels inside the request as its follow-up, with an empty group pointer as
        // its parameter.
        request->init("citygroup",
                      platform::DeferredEvent::of(EnumEventType::SHOW_CITY, std::shared_ptr<LoadGroupVO>()));
        m_dispatcher->dispatch(EnumEventType::LOADGROUP, request);
    });
    onClick(EggWnd::CLICK_RETURN, [this] { closeView({.keepHidden = true}); });
}

void EggWndMediator::onRemove() {
    // The tabs are taken out while the view is still there, and only then is the window forgotten.
    view()->removeAllTabs();
    forgetWindow<EggWnd>();
}

} // namespace vexar
