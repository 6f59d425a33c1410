// The answer to entering the boss war ("4390"): entered, the player's part of the war is the server's
// and the fight resources, then the boss resources load before the fight window opens; refused,
// the error shows, the begin time is recomputed and the damage ranking opens instead.
#pragma once

#include "services/MessageCommand.h"

#include <memory>

namespace protocol {
class Channel2U_EnterBossWar;
}

namespace platform {
class EventDispatcher;
}

namespace vexar {

class BossWarModel;

class EnterBossWarCMD : public MessageCommand<protocol::Channel2U_EnterBossWar> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const protocol::Channel2U_EnterBossWar& answer) override;

private:
    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<BossWarModel> m_bossWarModel;
};

} // namespace vexar
