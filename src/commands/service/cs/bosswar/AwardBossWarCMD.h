// The answer to claiming the end-of-war award ("4405"): taken, the award flag is set, the wisdom
// added to the player, the amounts above 0 shown in the gift viewer and UPDATE_AWARD_STATE tells
// the ranking window; refused, the error shows and nothing changes.
#pragma once

#include "commands/service/cs/WaitedAnswerCMD.h"

#include <memory>

namespace protocol {
class Channel2U_AwardBossWar;
}

namespace vexar {

class BossWarModel;
class SelfModel;

class AwardBossWarCMD : public WaitedAnswerCMD<protocol::Channel2U_AwardBossWar> {
private:
    void injectRest(platform::Injector& injector) override;
    void answered(const protocol::Channel2U_AwardBossWar& answer) override;

    std::shared_ptr<BossWarModel> m_bossWarModel;
    std::shared_ptr<SelfModel> m_selfModel;
};

} // namespace vexar
