// The game server's help position after setting it ("4477"). The member that stood there leaves
// the troops; the new pair leaves the slot it held in either troop (a main-troop member moved over
// also redraws the formation) and takes the position. The help tab redraws, and the power effect
// shows a rise, since help members complete mech groups.
#pragma once

#include "commands/service/cs/WaitedAnswerCMD.h"

#include <memory>

namespace protocol {
class Channel2U_SetHelpTroopVexar;
}

namespace vexar {

class SelfModel;

class SetHelpTroopVexarCMD : public WaitedAnswerCMD<protocol::Channel2U_SetHelpTroopVexar> {
private:
    void injectRest(platform::Injector& injector) override;
    void answered(const protocol::Channel2U_SetHelpTroopVexar& answer) override;

    std::shared_ptr<SelfModel> m_selfModel;
};

} // namespace vexar
