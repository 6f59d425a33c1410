// Reports the tutorial's resume point to the game server (U2Channel_FrashTask, no answer), on the
// event "4257" with the step. When the player's own step has reached the end of the tutorial
// and this is still the login's first chance, the announcement board opens (outside store
// review); the step sent is not what decides, so the last tap of the tutorial leaves the board
// for the next city entry.
#pragma once

#include "platform/container/TypedCommand.h"

#include <cstdint>
#include <memory>

namespace platform {
class EventDispatcher;
}

namespace vexar {

class SelfModel;
class SocketService;

class FreshTaskCMD : public platform::TypedCommand<std::int32_t> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const std::int32_t& step) override;

private:
    void openAnnouncements();

    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<SocketService> m_socketServ;
    std::shared_ptr<SelfModel> m_selfModel;
};

} // namespace vexar
