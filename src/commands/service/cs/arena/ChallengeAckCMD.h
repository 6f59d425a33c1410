// The challenge's outcome ("4133"), after its fight was parsed: the wait goes. Fought (0 or 20):
// the new rank and the challenges left, and the fight's group loads with SHOW_FIGHT to follow. A
// refusal still takes the new rank, redraws the arena header and shows its error.
#pragma once

#include "services/MessageCommand.h"

#include <memory>

namespace protocol {
class Channel2U_Challenge;
}

namespace platform {
class EventDispatcher;
}

namespace vexar {

class ArenaModel;
class SelfModel;
class FightModel;

class ChallengeAckCMD : public MessageCommand<protocol::Channel2U_Challenge> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const protocol::Channel2U_Challenge& answer) override;

private:
    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<ArenaModel> m_arenaModel;
    std::shared_ptr<SelfModel> m_selfModel;
    std::shared_ptr<FightModel> m_fightModel;
};

} // namespace vexar
