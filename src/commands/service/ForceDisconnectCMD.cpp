/*
 * Starts a timer, stays alive through the container's hold while it runs, and does the disconnect
 * and the alert when it fires.
 */
#include "commands/service/ForceDisconnectCMD.h"

#include "common/MessageVO.h"
#include "enums/EnumEventType.h"
#include "global/GlobalFunction.h"
#include "global/GlobalString.h"
#include "global/GlobalVar.h"
#include "platform/app/Application.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "services/SocketService.h"
#include "tqfw/util/ObjectPool.h"

namespace vexar {

ForceDisconnectCMD::~ForceDisconnectCMD() {
    if (m_timeout != 0) {
        // The timer's callback captures a bare this, so a timer still pending must not outlive the
        // command.
        m_application->clearTimeout(m_timeout);
    }
}

void ForceDisconnectCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    m_hold = injector.commandHold();
    injector.inject(m_socketServ);
    injector.inject(m_application);
}

void ForceDisconnectCMD::execute() {
    const std::int32_t waitMs = GlobalFunction::randRange(MIN_WAIT_MS, MAX_WAIT_MS);
    // Without the hold, nothing here would keep the command alive until the timer fires.
    m_hold.hold(shared_from_this());
    m_timeout = m_application->setTimeout(waitMs, [this] { onTimer(); });
}

void ForceDisconnectCMD::onTimer() {
    // The timer has fired, so the destructor has none left to clear.
    m_timeout = 0;
    // Once released, this local pointer keeps the object alive to the end of the method.
    const auto keepAlive = m_hold.release();
    // Closing from the client raises no socket event "0", so no lost-connection alert follows.
    m_socketServ->disconnect(GlobalVar::g_idLS);
    m_socketServ->disconnect(GlobalVar::g_idCS);
    auto alert = ObjectPool::borrow<MessageVO>();
    alert->init(GlobalString::FORCE_DISCONNECT, false, {}, {}, {}, {}, true);
    m_dispatcher->dispatch(EnumEventType::SHOW_ALERT, alert);
}

} // namespace vexar
