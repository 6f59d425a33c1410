// The game server's help position after setting it ("4477"). The member that stood there leaves
// the troops; the new pair leaves the slot it held in either troop (a main-troop member moved over
// also redraws the formation) and takes the position. The help tab redraws, and the power effect
// shows a rise, since help members complete mech groups.
#pragma once

#include "services/MessageCommand.h"

#include <memory>

namespace protocol {
class Channel2U_SetHelpTroopVexar;
}

namespace platform {
class EventDispatcher;
}

namespace vexar {

class SelfModel;

class SetHelpTroopVexarCMD : public MessageCommand<protocol::Channel2U_SetHelpTroopVexar> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const protocol::Channel2U_SetHelpTroopVexar& answer) override;

private:
    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<SelfModel> m_selfModel;
};

} // namespace vexar
