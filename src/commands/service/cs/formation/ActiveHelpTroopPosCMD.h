// The game server's answer to opening a help position ("4479"): that many positions are open now.
// The gold is the server's to take; the client changes no currency here.
#pragma once

#include "commands/service/cs/WaitedAnswerCMD.h"

#include <memory>

namespace protocol {
class Channel2U_ActiveHelpTroopPos;
}

namespace vexar {

class SelfModel;

class ActiveHelpTroopPosCMD : public WaitedAnswerCMD<protocol::Channel2U_ActiveHelpTroopPos> {
private:
    void injectRest(platform::Injector& injector) override;
    void answered(const protocol::Channel2U_ActiveHelpTroopPos& answer) override;

    std::shared_ptr<SelfModel> m_selfModel;
};

} // namespace vexar
