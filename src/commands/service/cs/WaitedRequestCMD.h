// What a bodyless request that waits for its answer does: the wait window, then the id alone to the
// game server. Each request (the arena's, the guild war's) is its own class over this, bound to its
// own event.
#pragma once

#include "enums/EnumEventType.h"
#include "platform/container/Injector.h"
#include "platform/container/TypedCommand.h"
#include "platform/events/EventDispatcher.h"
#include "services/SocketService.h"

#include <memory>

namespace vexar {

template <const auto& Id> class WaitedRequestCMD : public platform::TypedCommand<platform::NoData> {
public:
    void inject(platform::Injector& injector) override {
        m_dispatcher = &injector.dispatcher();
        injector.inject(m_socketServ);
    }

    void execute() override {
        m_dispatcher->dispatch(EnumEventType::SHOW_WAIT);
        m_socketServ->send(Id);
    }

private:
    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<SocketService> m_socketServ;
};

} // namespace vexar
