// The answer to inspiring ("4396"): done, the new bonus is kept and UPDATE_EFFECT shows it; refused,
// the error shows.
#pragma once

#include "services/MessageCommand.h"

#include <memory>

namespace protocol {
class Channel2U_InspireBossWar;
}

namespace platform {
class EventDispatcher;
}

namespace vexar {

class BossWarModel;

class InspireBossWarCMD : public MessageCommand<protocol::Channel2U_InspireBossWar> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const protocol::Channel2U_InspireBossWar& answer) override;

private:
    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<BossWarModel> m_bossWarModel;
};

} // namespace vexar
