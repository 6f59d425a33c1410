/*
 * Handles the two ways out of the hangar, where close asks for the city through a load request and
 * return only hides the window.
 */
#include "mediators/hangar/HangarWndMediator.h"

#include "common/LoadGroupVO.h"
#include "enums/EnumEventType.h"
#include "enums/EnumGuideStep.h"
#include "models/SelfModel.h"
#include "models/vo/PlayerVO.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "tqfw/util/ObjectPool.h"

namespace vexar {

HangarWndMediator::HangarWndMediator() {
    onClick(HangarWnd::CLICK_CLOSE, [this] {
        // Steps are compared by order, so a player at CLICK_FORMATION or beyond sends no
        // NEXT_GUIDE.
        if (m_selfModel->playerVO->freshtask < EnumGuideStep::CLICK_FORMATION) {
            m_dispatcher->dispatch(EnumEventType::NEXT_GUIDE, false);
        }
        auto request = ObjectPool::borrow<LoadGroupVO>();
        // SHOW_CITY travels inside the load request as a deferred event instead of being
        // dispatched here.
        request->init("citygroup",
                      platform::DeferredEvent::of(EnumEventType::SHOW_CITY, std::shared_ptr<LoadGroupVO>()));
        m_dispatcher->dispatch(EnumEventType::LOADGROUP, request);
    });
    onClick(HangarWnd::CLICK_RETURN, [this] { closeView({.keepHidden = true}); });
}

void HangarWndMediator::onInject(platform::Injector& injector) {
    injector.inject(m_selfModel);
}

void HangarWndMediator::onRemove() {
    // The view is used without a null test, so this relies on it still being held while onRemove
    // runs.
    view()->removeAllTabs();
}

} // namespace vexar
