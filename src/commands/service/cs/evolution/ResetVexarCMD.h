// The answer to a mech reset ("4449", Channel2U_ResetOrgan): the mech goes back to level 1 and
// advance level 0 with no experience, keeping its equipment, charges and lock; the mechs are
// sorted again, the success alert shows and UPDATE_RESETMS refills the reset pane. What the
// reset returns and costs comes with the money, bag and mech pushes. A mech the player does
// not hold is logged and nothing changes.
#pragma once

#include "commands/service/cs/WaitedAnswerCMD.h"

#include <memory>

namespace protocol {
class Channel2U_ResetOrgan;
}

namespace vexar {

class AdvanceConfig;
class SelfModel;
class VexarExpConfig;
class VexarVO;

class ResetVexarCMD : public WaitedAnswerCMD<protocol::Channel2U_ResetOrgan> {
private:
    void injectRest(platform::Injector& injector) override;
    void answered(const protocol::Channel2U_ResetOrgan& answer) override;
    void reset(VexarVO& mech) const;

    std::shared_ptr<SelfModel> m_selfModel;
    std::shared_ptr<AdvanceConfig> m_advanceConf;
    std::shared_ptr<VexarExpConfig> m_vexarExpConf;
};

} // namespace vexar
