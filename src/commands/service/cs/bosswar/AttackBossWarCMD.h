// The answer to an attack on the boss ("4392"): accepted, its damage counts, the relive wait starts
// from the client's server clock and CHALLENGE tells the fight window; refused, the error shows
// and nothing changes. The fight itself arrives as a fight reply of its own.
#pragma once

#include "services/MessageCommand.h"

#include <memory>

namespace protocol {
class Channel2U_AttackBossWar;
}

namespace platform {
class EventDispatcher;
}

namespace vexar {

class BossWarModel;
class PingModel;

class AttackBossWarCMD : public MessageCommand<protocol::Channel2U_AttackBossWar> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const protocol::Channel2U_AttackBossWar& answer) override;

private:
    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<BossWarModel> m_bossWarModel;
    std::shared_ptr<PingModel> m_pingModel;
};

} // namespace vexar
