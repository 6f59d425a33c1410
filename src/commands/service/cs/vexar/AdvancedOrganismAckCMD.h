// The answer to an advance ("4424", Channel2U_AdvancedOrganism): the wait window goes; a refusal
// shows its error and changes nothing. Done, the mech takes its new advance level and records,
// the twin it consumed leaves the player (SelfModel::removeVexar), the windows redraw and, for
// a mech of the main troop, the troop power's change is shown. A success for a mech the player
// does not hold changes no mech but still takes the consumed twin away.
#pragma once

#include "commands/service/cs/WaitedAnswerCMD.h"

#include <memory>

namespace protocol {
class Channel2U_AdvancedOrganism;
}

namespace vexar {

class AdvanceConfig;
class SelfModel;

class AdvancedOrganismAckCMD : public WaitedAnswerCMD<protocol::Channel2U_AdvancedOrganism> {
private:
    void injectRest(platform::Injector& injector) override;
    void answered(const protocol::Channel2U_AdvancedOrganism& answer) override;

    // Takes the consumed twin out of the player's mechs; false when the answer names none held.
    bool removeTwin(const protocol::Channel2U_AdvancedOrganism& answer);

    std::shared_ptr<SelfModel> m_selfModel;
    std::shared_ptr<AdvanceConfig> m_advanceConf;
};

} // namespace vexar
