// The game server's answer to a new role's naming ("4381", Channel2U_SetNameAndHead). Accepted:
// the player record takes the name and the head with its pictures, the city loads and opens,
// the windows showing the player refresh, and the platform kit hears that a role was created
// and entered the game. Refused: the error-code alert, and the creation window stays with the
// player's choice for another try.
#pragma once

#include "commands/service/cs/WaitedAnswerCMD.h"

#include <memory>

namespace protocol {
class Channel2U_SetNameAndHead;
}

namespace vexar {

class PilotConfig;
class PlatformModel;
class SelfModel;

class NameAndIconAckCMD : public WaitedAnswerCMD<protocol::Channel2U_SetNameAndHead> {
private:
    void injectRest(platform::Injector& injector) override;
    void answered(const protocol::Channel2U_SetNameAndHead& answer) override;

    std::shared_ptr<SelfModel> m_selfModel;
    std::shared_ptr<PilotConfig> m_pilotConfig;
    std::shared_ptr<PlatformModel> m_platformModel;
};

} // namespace vexar
