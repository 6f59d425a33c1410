// Sells one piece ("4453", U2Channel_SellComponent with its database id) behind the wait window;
// raised by the OK of the detail popup's sale confirmation.
#pragma once

#include "platform/container/TypedCommand.h"

#include <cstdint>
#include <memory>

namespace platform {
class EventDispatcher;
}

namespace vexar {

class SocketService;

class SellComponentReqCMD : public platform::TypedCommand<std::uint32_t> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const std::uint32_t& pieceDBID) override;

private:
    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<SocketService> m_socketServ;
};

} // namespace vexar
