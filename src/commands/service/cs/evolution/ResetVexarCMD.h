// The answer to a mech reset ("4449", Channel2U_ResetOrgan): the mech goes back to level 1 and
// advance level 0 with no experience, keeping its equipment, charges and lock; the mechs are
// sorted again, the success alert shows and UPDATE_RESETMS refills the reset pane. What the
// reset returns and costs comes with the money, bag and mech pushes. A mech the player does
// not hold is logged and nothing changes.
#pragma once

#include "services/MessageCommand.h"

#include <memory>

namespace protocol {
class Channel2U_ResetOrgan;
}

namespace platform {
class EventDispatcher;
}

namespace vexar {

class AdvanceConfig;
class SelfModel;
class VexarExpConfig;
class VexarVO;

class ResetVexarCMD : public MessageCommand<protocol::Channel2U_ResetOrgan> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const protocol::Channel2U_ResetOrgan& answer) override;

private:
    void reset(VexarVO& mech) const;

    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<SelfModel> m_selfModel;
    std::shared_ptr<AdvanceConfig> m_advanceConf;
    std::shared_ptr<VexarExpConfig> m_vexarExpConf;
};

} // namespace vexar
