/*
 * Handles the evolution chamber's frame: its buttons, its tabs and the switch to the reset pane.
 * Closing and help both go through a group load that carries the window to show as a deferred
 * event, while returning only hides the chamber. The record that selects the pane belongs to the
 * view and is changed in place, so no state is held here.
 */
#include "mediators/evolution/EvolutionChamberWndMediator.h"

#include "common/LoadGroupVO.h"
#include "enums/EnumEventType.h"
#include "global/GlobalString.h"
#include "platform/container/Wiring.h"
#include "platform/events/EventDispatcher.h"
#include "platform/num/Number.h"
#include "tqfw/util/ObjectPool.h"
#include "uis/evolution/EvolutionChamberData.h"

namespace vexar {

EvolutionChamberWndMediator::EvolutionChamberWndMediator() {
    onClick(EvolutionChamberWnd::CLICK_CLOSE, [this] {
        auto request = ObjectPool::borrow<LoadGroupVO>();
        request->init("citygroup",
                      platform::DeferredEvent::of(EnumEventType::SHOW_CITY, std::shared_ptr<LoadGroupVO>()));
        m_dispatcher->dispatch(EnumEventType::LOADGROUP, request);
    });
    onClick(EvolutionChamberWnd::CLICK_RETURN, [this] { closeView({.keepHidden = true}); });
    onClick(EvolutionChamberWnd::CLICK_HELP, [this] {
        auto request = ObjectPool::borrow<LoadGroupVO>();
        request->init("vipgroup", platform::DeferredEvent::of(EnumEventType::SHOW_DIRECT, HELP_TOPIC));
        m_dispatcher->dispatch(EnumEventType::LOADGROUP, request);
    });
    // The condition is fixed to false because the view has already found the refusal; check()
    // serves only to report it.
    onClick(EvolutionChamberWnd::NO_ADVANCE_VEXAR, [this] { check(false, GlobalString::NO_ADVANCE_VEXAR); });
}

void EvolutionChamberWndMediator::onWire(platform::Wiring& wiring) {
    wiring.on(EnumEventType::UPDATE_RESETMS, [this] {
        // Without a view or before it has a record there is no pane to select, and the event is
        // dropped.
        const auto record = view() ? view()->chamberData() : nullptr;
        if (!record) {
            return;
        }
        // The pane constant is converted to a number and then to the int32 index the record holds.
        // Handing the same record back to setData makes the window take up the new index.
        record->tabIndex = platform::num::toInt32(platform::num::toNumber(EvolutionChamberWnd::RESET_PANE));
        view()->setData(record);
    });
}

// The tabs are removed through the view, which must still be attached at this point. Hiding with
// keepHidden leaves them in place.
void EvolutionChamberWndMediator::onRemove() {
    view()->removeAllTabs();
}

} // namespace vexar
