// The answer to entering the boss war ("4390"): entered, the player's part of the war is the server's
// and the fight resources, then the boss resources load before the fight window opens; refused,
// the error shows, the begin time is recomputed and the damage ranking opens instead.
#pragma once

#include "commands/service/cs/WaitedAnswerCMD.h"

#include <memory>

namespace protocol {
class Channel2U_EnterBossWar;
}

namespace vexar {

class BossWarModel;

class EnterBossWarCMD : public WaitedAnswerCMD<protocol::Channel2U_EnterBossWar> {
private:
    void injectRest(platform::Injector& injector) override;
    void answered(const protocol::Channel2U_EnterBossWar& answer) override;
    void refused(const protocol::Channel2U_EnterBossWar& answer) override;

    std::shared_ptr<BossWarModel> m_bossWarModel;
};

} // namespace vexar
