// The game server's answer to a new role's naming ("4381", Channel2U_SetNameAndHead). Accepted:
// the player record takes the name and the head with its pictures, the city loads and opens,
// the windows showing the player refresh, and the platform kit hears that a role was created
// and entered the game. Refused: the error-code alert, and the creation window stays with the
// player's choice for another try.
#pragma once

#include "services/MessageCommand.h"

#include <memory>

namespace platform {
class EventDispatcher;
}

namespace protocol {
class Channel2U_SetNameAndHead;
}

namespace vexar {

class PilotConfig;
class PlatformModel;
class SelfModel;

class NameAndIconAckCMD : public MessageCommand<protocol::Channel2U_SetNameAndHead> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const protocol::Channel2U_SetNameAndHead& answer) override;

private:
    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<SelfModel> m_selfModel;
    std::shared_ptr<PilotConfig> m_pilotConfig;
    std::shared_ptr<PlatformModel> m_platformModel;
};

} // namespace vexar
