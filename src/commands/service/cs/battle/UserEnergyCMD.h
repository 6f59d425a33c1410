// The server's energy push ("4236", Channel2U_UserEnergy): the player's energy becomes the value
// sent and the windows showing the player refresh, without an alert. The only way the energy
// spent on fights and sweeps reaches the client.
#pragma once

#include "services/MessageCommand.h"

#include <memory>

namespace platform {
class EventDispatcher;
}

namespace protocol {
class Channel2U_UserEnergy;
}

namespace vexar {

class SelfModel;

class UserEnergyCMD : public MessageCommand<protocol::Channel2U_UserEnergy> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const protocol::Channel2U_UserEnergy& energy) override;

private:
    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<SelfModel> m_selfModel;
};

} // namespace vexar
