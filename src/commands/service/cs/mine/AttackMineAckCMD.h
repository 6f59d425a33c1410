// The outcome of a robbery ("4279"): its awards go into the fight result that the fight reply
// made (credited when the playback ends), a won mine takes the player's level, the grade has one
// attack fewer and the map will open on the robbed mine's page. Without a fight result the awards
// are dropped, logged.
#pragma once

#include "services/MessageCommand.h"

#include <cstdint>
#include <memory>

namespace protocol {
class Channel2U_AttackMineOwner;
}

namespace platform {
class EventDispatcher;
}

namespace vexar {

class FightModel;
class MineModel;
class SelfModel;

class AttackMineAckCMD : public MessageCommand<protocol::Channel2U_AttackMineOwner> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const protocol::Channel2U_AttackMineOwner& answer) override;

private:
    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<FightModel> m_fightModel;
    std::shared_ptr<MineModel> m_mineModel;
    std::shared_ptr<SelfModel> m_selfModel;
};

} // namespace vexar
