/*
 * Connects the equipment firm's window to the player model and to the events that change what it
 * shows. Money and piece updates go straight to the attached window and are dropped when there is
 * none. The buttons either request the city through a group load or hide the window.
 */
#include "mediators/equip/EquipFirmWndMediator.h"

#include "common/LoadGroupVO.h"
#include "enums/EnumEventType.h"
#include "models/SelfModel.h"
#include "models/vo/EquipVO.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "tqfw/util/ObjectPool.h"

namespace vexar {

EquipFirmWndMediator::EquipFirmWndMediator() {
    onClick(EquipFirmWnd::CLICK_CLOSE, [this] {
        m_dispatcher->dispatch(EnumEventType::NEXT_GUIDE, false);
        auto request = ObjectPool::borrow<LoadGroupVO>();
        // The city follows as the load request's deferred event, so this handler does not show it
        // directly.
        request->init("citygroup",
                      platform::DeferredEvent::of(EnumEventType::SHOW_CITY, std::shared_ptr<LoadGroupVO>()));
        m_dispatcher->dispatch(EnumEventType::LOADGROUP, request);
    });
    onClick(EquipFirmWnd::CLICK_RETURN, [this] { closeView({.keepHidden = true}); });
}

void EquipFirmWndMediator::onInject(platform::Injector& injector) {
    injector.inject(m_selfModel);
}

void EquipFirmWndMediator::onWire(platform::Wiring& wiring) {
    wiring.on(EnumEventType::UPDATE_MONEY, [this] {
        if (view()) {
            view()->setPlayervo(m_selfModel->playerVO);
        }
    });
    // The piece is passed on unfiltered; the window itself decides whether it is the one on show.
    wiring.on(EnumEventType::UPDATE_EQUIP, [this](const std::shared_ptr<EquipVO>& piece) {
        if (view()) {
            view()->update(piece);
        }
    });
}

} // namespace vexar
