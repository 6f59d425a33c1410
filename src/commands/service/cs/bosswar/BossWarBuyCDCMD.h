// The answer to buying off the relive wait ("4398"): bought, the last attack lies in the past and
// BUY_CD ends the wait; refused, the error shows.
#pragma once

#include "commands/service/cs/WaitedAnswerCMD.h"

#include <memory>

namespace protocol {
class Channel2U_BuyCD;
}

namespace vexar {

class BossWarModel;

class BossWarBuyCDCMD : public WaitedAnswerCMD<protocol::Channel2U_BuyCD> {
private:
    void injectRest(platform::Injector& injector) override;
    void answered(const protocol::Channel2U_BuyCD& answer) override;

    std::shared_ptr<BossWarModel> m_bossWarModel;
};

} // namespace vexar
