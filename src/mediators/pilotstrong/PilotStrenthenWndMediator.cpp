/*
 * Serves the frame of the strengthening window: leaving it, opening help, previewing a talent and
 * redrawing after a pilot has changed. The copy, change, upgrade and learn clicks of the talent
 * pane belong to TabTalentMediator instead.
 */
#include "mediators/pilotstrong/PilotStrenthenWndMediator.h"

#include "common/LoadGroupVO.h"
#include "configs/ItemConfig.h"
#include "enums/EnumEventType.h"
#include "models/SelfModel.h"
#include "models/vo/PlayerVO.h"
#include "models/vo/TalentVO.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "tqfw/util/ObjectPool.h"
#include "uis/common/ViewItemParam.h"

namespace vexar {

PilotStrenthenWndMediator::PilotStrenthenWndMediator() {
    onClick(PilotStrengthenWnd::CLICK_CLOSE, [this] {
        m_dispatcher->dispatch(EnumEventType::NEXT_GUIDE, false);
        auto request = ObjectPool::borrow<LoadGroupVO>();
        request->init("citygroup",
                      platform::DeferredEvent::of(EnumEventType::SHOW_CITY, std::shared_ptr<LoadGroupVO>()));
        m_dispatcher->dispatch(EnumEventType::LOADGROUP, request);
    });
    onClick(PilotStrengthenWnd::CLICK_RETURN, [this] { closeView({.keepHidden = true}); });
    onClick(PilotStrengthenWnd::CLICK_HELP, [this] {
        auto request = ObjectPool::borrow<LoadGroupVO>();
        // The help topic is the payload of the deferred event, so it travels with the load
        // request.
        request->init("vipgroup", platform::DeferredEvent::of(EnumEventType::SHOW_DIRECT, HELP_TOPIC));
        m_dispatcher->dispatch(EnumEventType::LOADGROUP, request);
    });
    onClick(PilotStrengthenWnd::SHOW_TALENT, [this](const std::shared_ptr<TalentVO>& talent) {
        // Talents and their books share ids.
        if (const auto item = talent ? m_itemConfig->getItemByID(talent->id) : nullptr) {
            // Reached only when the click brought a talent and an item exists under its id;
            // otherwise the click does nothing.
            m_dispatcher->dispatch(EnumEventType::SHOW_VIEWITEM, ViewItemParam{item, {}});
        }
    });
}

void PilotStrenthenWndMediator::onInject(platform::Injector& injector) {
    injector.inject(m_selfModel);
    injector.inject(m_itemConfig);
}

void PilotStrenthenWndMediator::onWire(platform::Wiring& wiring) {
    wiring.on(EnumEventType::UPDATE_PILOTINFO, [this](const std::int32_t& index) { showPilot(index); });
}

void PilotStrenthenWndMediator::showPilot(std::int32_t index) {
    // An index of -1 leaves the window as it is. Any other index goes to the view with the
    // player's whole pilot list, not with a single pilot.
    if (view() && index != -1) {
        view()->setData(m_selfModel->playerVO->pilotVec, index);
    }
}

void PilotStrenthenWndMediator::onRemove() {
    // Only the tabs go; unlike the bag's mediator, this one does not forget its window.
    view()->removeAllTabs();
}

} // namespace vexar
