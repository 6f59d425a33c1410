// Buys a fresh day's count of one stage ("4259", with the stage id) behind the wait window;
// raised by the OK of the stage window's count purchase confirmation.
#pragma once

#include "platform/container/TypedCommand.h"

#include <cstdint>
#include <memory>

namespace platform {
class EventDispatcher;
}

namespace vexar {

class SocketService;

class ResetHeroBattleReqCMD : public platform::TypedCommand<std::int32_t> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const std::int32_t& stageId) override;

private:
    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<SocketService> m_socketServ;
};

} // namespace vexar
