// A mech the player has just gained ("4191", Channel2U_AddOrganism): appended to the mech list
// (and the gold-egg list when it came from a gold egg) and sorted in. Its pieces are fitted
// without pointing back at it. A mech the mech table does not know changes nothing.
#pragma once

#include "services/MessageCommand.h"

#include <memory>

namespace protocol {
class Channel2U_AddOrganism;
}

namespace vexar {

class AdvanceConfig;
class ChargeConfig;
class SelfModel;
class VexarConfig;
class VexarExpConfig;

class AddMSCMD : public MessageCommand<protocol::Channel2U_AddOrganism> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const protocol::Channel2U_AddOrganism& push) override;

private:
    std::shared_ptr<SelfModel> m_selfModel;
    std::shared_ptr<VexarConfig> m_vexarConf;
    std::shared_ptr<VexarExpConfig> m_vexarExpConf;
    std::shared_ptr<AdvanceConfig> m_advanceConf;
    std::shared_ptr<ChargeConfig> m_chargeConf;
};

} // namespace vexar
