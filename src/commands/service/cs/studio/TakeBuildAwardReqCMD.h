// Asks the game server for a levy at the studio (4238) behind the wait window; raised by the
// studio's levy button once the gold and the day's limit allow it.
#pragma once

#include "platform/container/TypedCommand.h"

#include <memory>

namespace platform {
class EventDispatcher;
}

namespace vexar {

class SocketService;

class TakeBuildAwardReqCMD : public platform::TypedCommand<platform::NoData> {
public:
    // The building levied (the studio) and the kind of take.
    static constexpr std::int32_t STUDIO_BUILDING = 1;
    static constexpr std::int32_t TAKE_TYPE = 0;

    void inject(platform::Injector& injector) override;
    void execute() override;

private:
    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<SocketService> m_socketServ;
};

} // namespace vexar
