// The answer to an upgrade ("4517", Channel2U_LevelUpSlot): the charge at the position takes the
// level the server names, the upgraded charges refresh and, for a mech of the main troop, the
// combat-power effect shows. A position without a charge is logged and changes nothing.
#pragma once

#include "commands/service/cs/WaitedAnswerCMD.h"

#include <memory>

namespace protocol {
class Channel2U_LevelUpSlot;
}

namespace vexar {

class ChargeConfig;
class SelfModel;

class LevelUpSlotCMD : public WaitedAnswerCMD<protocol::Channel2U_LevelUpSlot> {
private:
    void injectRest(platform::Injector& injector) override;
    void answered(const protocol::Channel2U_LevelUpSlot& answer) override;

    std::shared_ptr<SelfModel> m_selfModel;
    std::shared_ptr<ChargeConfig> m_chargeConf;
};

} // namespace vexar
