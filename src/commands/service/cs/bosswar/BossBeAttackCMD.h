// Another player's hit on the boss ("4407"): the boss's health and the hitter are kept (a hit before
// any boss info makes an empty boss to hold them) and BE_ATTACK carries the damage to the fight
// window.
#pragma once

#include "services/MessageCommand.h"

#include <memory>

namespace protocol {
class Channel2U_BossBeAttack;
}

namespace platform {
class EventDispatcher;
}

namespace vexar {

class BossWarModel;

class BossBeAttackCMD : public MessageCommand<protocol::Channel2U_BossBeAttack> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const protocol::Channel2U_BossBeAttack& answer) override;

private:
    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<BossWarModel> m_bossWarModel;
};

} // namespace vexar
