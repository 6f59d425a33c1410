// The answer to inspiring ("4396"): done, the new bonus is kept and UPDATE_EFFECT shows it; refused,
// the error shows.
#pragma once

#include "commands/service/cs/WaitedAnswerCMD.h"

#include <memory>

namespace protocol {
class Channel2U_InspireBossWar;
}

namespace vexar {

class BossWarModel;

class InspireBossWarCMD : public WaitedAnswerCMD<protocol::Channel2U_InspireBossWar> {
private:
    void injectRest(platform::Injector& injector) override;
    void answered(const protocol::Channel2U_InspireBossWar& answer) override;

    std::shared_ptr<BossWarModel> m_bossWarModel;
};

} // namespace vexar
