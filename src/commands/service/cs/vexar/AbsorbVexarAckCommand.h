// The answer to an absorb ("4141", Channel2U_OrganSuck): a refusal shows its error and changes
// nothing. Done, the absorbing mech takes its new level and experience, the absorbed mechs leave
// the player (SelfModel::removeVexar), the list is sorted again, the windows redraw and, for a
// mech of the main troop, the troop power's change is shown.
#pragma once

#include "services/MessageCommand.h"

#include <memory>

namespace protocol {
class Channel2U_OrganSuck;
}

namespace platform {
class EventDispatcher;
}

namespace vexar {

class SelfModel;
class VexarExpConfig;

class AbsorbVexarAckCommand : public MessageCommand<protocol::Channel2U_OrganSuck> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const protocol::Channel2U_OrganSuck& answer) override;

private:
    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<SelfModel> m_selfModel;
    std::shared_ptr<VexarExpConfig> m_vexarExpConf;
};

} // namespace vexar
