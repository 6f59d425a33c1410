// The answer to an activation ("4521", Channel2U_ActiveSlotPos): the position takes a new charge of
// the kind and level the server names, the charges refresh and, for a mech of the main troop,
// the combat-power effect shows.
#pragma once

#include "commands/service/cs/WaitedAnswerCMD.h"

#include <memory>

namespace protocol {
class Channel2U_ActiveSlotPos;
}

namespace vexar {

class ChargeConfig;
class SelfModel;

class ActiveSlotPosCMD : public WaitedAnswerCMD<protocol::Channel2U_ActiveSlotPos> {
private:
    void injectRest(platform::Injector& injector) override;
    void answered(const protocol::Channel2U_ActiveSlotPos& answer) override;

    std::shared_ptr<SelfModel> m_selfModel;
    std::shared_ptr<ChargeConfig> m_chargeConf;
};

} // namespace vexar
