// The answer to an attack on the boss ("4392"): accepted, its damage counts, the relive wait starts
// from the client's server clock and CHALLENGE tells the fight window; refused, the error shows
// and nothing changes. The fight itself arrives as a fight reply of its own.
#pragma once

#include "commands/service/cs/WaitedAnswerCMD.h"

#include <memory>

namespace protocol {
class Channel2U_AttackBossWar;
}

namespace vexar {

class BossWarModel;
class PingModel;

class AttackBossWarCMD : public WaitedAnswerCMD<protocol::Channel2U_AttackBossWar, AnswerCode::NCODE> {
private:
    void injectRest(platform::Injector& injector) override;
    void answered(const protocol::Channel2U_AttackBossWar& answer) override;

    std::shared_ptr<BossWarModel> m_bossWarModel;
    std::shared_ptr<PingModel> m_pingModel;
};

} // namespace vexar
