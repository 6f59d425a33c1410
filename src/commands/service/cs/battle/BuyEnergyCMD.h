// The energy purchase's answer ("4262", Channel2U_BuyEnergy). Bought: a toast of the energy
// gained ("Vitality+120"), the player's energy and purchase count, and the windows showing the
// player refresh. Refused: the error-code alert, and nothing changes.
#pragma once

#include "commands/service/cs/WaitedAnswerCMD.h"

#include <memory>

namespace protocol {
class Channel2U_BuyEnergy;
}

namespace vexar {

class SelfModel;

class BuyEnergyCMD : public WaitedAnswerCMD<protocol::Channel2U_BuyEnergy> {
private:
    void injectRest(platform::Injector& injector) override;
    void answered(const protocol::Channel2U_BuyEnergy& answer) override;

    std::shared_ptr<SelfModel> m_selfModel;
};

} // namespace vexar
