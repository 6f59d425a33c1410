// What a challenge gave ("4258"), before or after its playback ends: written into the fight's
// result, which an open win or lose window redraws from. Without a fight result it is logged
// and dropped.
#pragma once

#include "services/MessageCommand.h"

#include <memory>

namespace protocol {
class Channel2U_ChallengeAward;
}

namespace platform {
class EventDispatcher;
}

namespace vexar {

class FightModel;

class ChallengeAwardCMD : public MessageCommand<protocol::Channel2U_ChallengeAward> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const protocol::Channel2U_ChallengeAward& answer) override;

private:
    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<FightModel> m_fightModel;
};

} // namespace vexar
