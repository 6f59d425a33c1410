#include "mediators/common/WaitWndMediator.h"

#include "common/MessageVO.h"
#include "enums/EnumEventType.h"
#include "global/GlobalString.h"
#include "platform/container/Injector.h"
#include "platform/container/Wiring.h"
#include "tqfw/util/ObjectPool.h"
#include "tqfw/util/TimerManager.h"
#include "uis/common/WaitWnd.h"
#include "views/TQViewManager.h"

namespace vexar {

WaitWndMediator::WaitWndMediator(TimerManager& timers) : m_timers(timers) {}

WaitWndMediator::WaitWndMediator() : WaitWndMediator(TimerManager::getInstance()) {}

WaitWndMediator::~WaitWndMediator() {
    if (m_view) {
        m_timers.removeTimer(WAIT_CHECK);
    }
}

void WaitWndMediator::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_viewManager);
}

void WaitWndMediator::wire(platform::Wiring& wiring) {
    wiring.onViewAdded<WaitWnd>([this](const std::shared_ptr<WaitWnd>& window) {
        m_view = window;
        m_timers.registerTimer(WAIT_CHECK, WAIT_CHECK_UNITS, 1,
                               [this](const TimerManager::Arguments&) { onTimeout(); });
    });
    wiring.on(EnumEventType::REMOVE_WAIT, [this] {
        if (m_view) {
            m_viewManager->removeView(m_view, TQViewManager::MASK_LAYER);
        }
    });
    wiring.onViewRemoved<WaitWnd>([this](const std::shared_ptr<WaitWnd>&) {
        m_view.reset();
        m_timers.removeTimer(WAIT_CHECK);
    });
}

void WaitWndMediator::onTimeout() {
    m_dispatcher->dispatch(EnumEventType::REMOVE_WAIT);
    auto alert = ObjectPool::borrow<MessageVO>();
    alert->init(GlobalString::CS_DISCONNECT, false,
                platform::DeferredEvent::of(EnumEventType::QUIT_GAME, false));
    m_dispatcher->dispatch(EnumEventType::SHOW_ALERT, alert);
}

} // namespace vexar
