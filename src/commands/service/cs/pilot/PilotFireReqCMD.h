// Dismisses a pilot ("4166", with the pilot's database id) behind the wait window; raised by the
// OK of the pilot preview's dismissal confirmation, which made the checks.
#pragma once

#include "platform/container/TypedCommand.h"

#include <cstdint>
#include <memory>

namespace platform {
class EventDispatcher;
}

namespace vexar {

class SocketService;

class PilotFireReqCMD : public platform::TypedCommand<std::int32_t> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const std::int32_t& pilotDbid) override;

private:
    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<SocketService> m_socketServ;
};

} // namespace vexar
