/*
 * Connects the all-equipment window to the player model and to the application's events. The
 * refresh events meet in refresh(), which hands the whole player over again rather than patching
 * single cards. The two buttons differ: closing requests the city through a group load, returning
 * only hides the window.
 */
#include "mediators/equip/AllEquipWndMediator.h"

#include "common/LoadGroupVO.h"
#include "enums/EnumEventType.h"
#include "models/SelfModel.h"
#include "models/vo/EquipVO.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "tqfw/util/ObjectPool.h"

namespace vexar {

AllEquipWndMediator::AllEquipWndMediator() {
    onClick(AllEquipWnd::CLICK_CLOSE, [this] {
        m_dispatcher->dispatch(EnumEventType::NEXT_GUIDE, false);
        auto request = ObjectPool::borrow<LoadGroupVO>();
        // SHOW_CITY is not dispatched here but travels inside the load request, with a typed empty
        // pointer as its payload.
        request->init("citygroup",
                      platform::DeferredEvent::of(EnumEventType::SHOW_CITY, std::shared_ptr<LoadGroupVO>()));
        m_dispatcher->dispatch(EnumEventType::LOADGROUP, request);
    });
    onClick(AllEquipWnd::CLICK_RETURN, [this] { closeView({.keepHidden = true}); });
}

void AllEquipWndMediator::onInject(platform::Injector& injector) {
    injector.inject(m_selfModel);
}

void AllEquipWndMediator::onWire(platform::Wiring& wiring) {
    wiring.on(EnumEventType::REMOVE_ALLEQUIP, [this] {
        if (view()) {
            closeView({.keepHidden = true});
        }
    });
    wiring.on(EnumEventType::UPDATE_EQUIP_LIST, [this] { refresh(); });
    // The changed piece is ignored, since the selected tab is filled again as a whole.
    wiring.on(EnumEventType::UPDATE_EQUIP, [this](const std::shared_ptr<EquipVO>&) { refresh(); });
}

void AllEquipWndMediator::refresh() {
    if (view()) {
        view()->setData(m_selfModel->playerVO);
    }
}

// Only a lasting removal gets here, so the tabs survive the keepHidden closes above. The view is
// used untested and must still be attached.
void AllEquipWndMediator::onRemove() {
    view()->removeAllTabs();
}

} // namespace vexar
