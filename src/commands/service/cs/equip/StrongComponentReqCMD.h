// Strengthens one piece by one level ("4134", U2Channel_StrongComponent with its database id) behind
// the wait window; raised by the equipment firm's strengthen tab after its level-cap check.
#pragma once

#include "platform/container/TypedCommand.h"

#include <cstdint>
#include <memory>

namespace platform {
class EventDispatcher;
}

namespace vexar {

class SocketService;

class StrongComponentReqCMD : public platform::TypedCommand<std::uint32_t> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const std::uint32_t& pieceDBID) override;

private:
    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<SocketService> m_socketServ;
};

} // namespace vexar
