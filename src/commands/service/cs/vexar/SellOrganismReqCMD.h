// Sells one mech ("4168", U2Channel_SellOrganism with the mech's database id) behind the wait
// window; raised by the OK of the mech preview's sale confirmation.
#pragma once

#include "platform/container/TypedCommand.h"

#include <cstdint>
#include <memory>

namespace platform {
class EventDispatcher;
}

namespace vexar {

class SocketService;

class SellOrganismReqCMD : public platform::TypedCommand<std::uint32_t> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const std::uint32_t& mechDBID) override;

private:
    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<SocketService> m_socketServ;
};

} // namespace vexar
