// The answer to an advance ("4424", Channel2U_AdvancedOrganism): the wait window goes; a refusal
// shows its error and changes nothing. Done, the mech takes its new advance level and records,
// the twin it consumed leaves the player (SelfModel::removeVexar), the windows redraw and, for
// a mech of the main troop, the troop power's change is shown. A success for a mech the player
// does not hold changes no mech but still takes the consumed twin away.
#pragma once

#include "services/MessageCommand.h"

#include <memory>

namespace protocol {
class Channel2U_AdvancedOrganism;
}

namespace platform {
class EventDispatcher;
}

namespace vexar {

class AdvanceConfig;
class SelfModel;

class AdvancedOrganismAckCMD : public MessageCommand<protocol::Channel2U_AdvancedOrganism> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const protocol::Channel2U_AdvancedOrganism& answer) override;

private:
    // Takes the consumed twin out of the player's mechs; false when the answer names none held.
    bool removeTwin(const protocol::Channel2U_AdvancedOrganism& answer);

    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<SelfModel> m_selfModel;
    std::shared_ptr<AdvanceConfig> m_advanceConf;
};

} // namespace vexar
