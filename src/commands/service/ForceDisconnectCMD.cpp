#include "commands/service/ForceDisconnectCMD.h"

#include "common/MessageVO.h"
#include "enums/EnumEventType.h"
#include "global/GlobalFunction.h"
#include "global/GlobalString.h"
#include "global/GlobalVar.h"
#include "platform/app/Application.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "platform/log/Log.h"
#include "services/SocketService.h"
#include "tqfw/util/ObjectPool.h"

namespace vexar {

void ForceDisconnectCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_socketServ);
}

void ForceDisconnectCMD::execute() {
    auto* application = platform::Application::current();
    if (!application) {
        platform::logError("ForceDisconnectCMD: no frame loop runs; the connections stay open");
        return;
    }
    const std::int32_t waitMs = GlobalFunction::randRange(MIN_WAIT_MS, MAX_WAIT_MS);
    application->setTimeout(waitMs, [self = shared_from_this()] { self->onTimer(); });
}

void ForceDisconnectCMD::onTimer() {
    // Closing from the client raises no socket event "0", so no lost-connection alert follows.
    m_socketServ->disconnect(GlobalVar::g_idLS);
    m_socketServ->disconnect(GlobalVar::g_idCS);
    auto alert = ObjectPool::borrow<MessageVO>();
    alert->init(GlobalString::FORCE_DISCONNECT, false, {}, {}, {}, {}, true);
    m_dispatcher->dispatch(EnumEventType::SHOW_ALERT, alert);
}

} // namespace vexar
