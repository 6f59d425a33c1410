/*
 * Guards a wait with a one-shot named timer that is armed when the window registers and dropped
 * when it goes. A timeout ends the wait through the same REMOVE_WAIT event that closes the window
 * otherwise, then raises an alert.
 */
#include "mediators/common/WaitWndMediator.h"

#include "common/MessageVO.h"
#include "enums/EnumEventType.h"
#include "global/GlobalString.h"
#include "platform/events/EventDispatcher.h"
#include "tqfw/util/ObjectPool.h"
#include "tqfw/util/TimerManager.h"

namespace vexar {

WaitWndMediator::WaitWndMediator(TimerManager& timers) : m_timers(timers) {}

WaitWndMediator::WaitWndMediator() : WaitWndMediator(TimerManager::getInstance()) {}

WaitWndMediator::~WaitWndMediator() {
    // Covers destruction with a view still held: the timer's callback captures this and must not
    // outlive the object.
    if (view()) {
        m_timers.removeTimer(WAIT_CHECK);
    }
}

void WaitWndMediator::onWire(platform::Wiring& wiring) {
    wiring.on(EnumEventType::REMOVE_WAIT, [this] { closeView({}, TQViewManager::MASK_LAYER); });
}

void WaitWndMediator::onRegister() {
    m_timers.registerTimer(WAIT_CHECK, WAIT_CHECK_UNITS, 1,
                           [this](const TimerManager::Arguments&) { onTimeout(); });
}

void WaitWndMediator::onRemove() {
    m_timers.removeTimer(WAIT_CHECK);
}

void WaitWndMediator::onTimeout() {
    // The handler in onWire closes the window on this event, so the wait is over before the alert
    // is raised.
    m_dispatcher->dispatch(EnumEventType::REMOVE_WAIT);
    auto alert = ObjectPool::borrow<MessageVO>();
    alert->init(GlobalString::CS_DISCONNECT, false,
                platform::DeferredEvent::of(EnumEventType::QUIT_GAME, false));
    m_dispatcher->dispatch(EnumEventType::SHOW_ALERT, alert);
}

} // namespace vexar
