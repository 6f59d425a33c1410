/*
 * Close and help leave through a LOADGROUP request that carries the event to follow as a deferred
 * one, while return closes the view directly. The wired updates all lead to refresh, which passes
 * the current player record to the view again.
 */
#include "mediators/rurud/RurudWndMediator.h"

#include "common/LoadGroupVO.h"
#include "enums/EnumEventType.h"
#include "models/SelfModel.h"
#include "models/vo/VexarVO.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "tqfw/util/ObjectPool.h"
#include "uis/common/SwipePane.h"

namespace vexar {

RurudWndMediator::RurudWndMediator() {
    onClick(RurudWnd::CLICK_CLOSE, [this] {
        m_dispatcher->dispatch(EnumEventType::NEXT_GUIDE, false);
        auto request = ObjectPool::borrow<LoadGroupVO>();
        // The city event carries a null pointer of the LoadGroupVO type, so its payload keeps its
        // type though there is no group to pass.
        request->init("citygroup",
                      platform::DeferredEvent::of(EnumEventType::SHOW_CITY, std::shared_ptr<LoadGroupVO>()));
        m_dispatcher->dispatch(EnumEventType::LOADGROUP, request);
    });
    onClick(RurudWnd::CLICK_RETURN, [this] { closeView({.keepHidden = true}); });
    onClick(RurudWnd::CLICK_HELP, [this] {
        auto request = ObjectPool::borrow<LoadGroupVO>();
        request->init("vipgroup", platform::DeferredEvent::of(EnumEventType::SHOW_DIRECT, HELP_TOPIC));
        m_dispatcher->dispatch(EnumEventType::LOADGROUP, request);
    });
}

void RurudWndMediator::onInject(platform::Injector& injector) {
    injector.inject(m_selfModel);
}

void RurudWndMediator::onWire(platform::Wiring& wiring) {
    wiring.on(EnumEventType::UPDATE_PILOT_LIST, [this] { refresh(); });
    wiring.on(EnumEventType::UPDATE_VEXAR, [this](const std::shared_ptr<VexarVO>&) { refresh(); });
    wiring.on(EnumEventType::UPDATE_MS, [this] { refresh(); });
    wiring.on(EnumEventType::ABSORB_SCUSS, [this] { refresh(); });
}

void RurudWndMediator::refresh() {
    // Without a view or a current mech an update has nothing to redraw. The view's own present
    // index is handed back to it, so the refresh does not choose another place.
    if (view() && view()->currVexar()) {
        view()->setData(m_selfModel->playerVO, view()->presentIndex(), SwipePane::APPEND_IMMEDIATE);
    }
}

void RurudWndMediator::onRemove() {
    view()->removeAllTabs();
}

} // namespace vexar
