// The outcome of a robbery ("4279"): its awards go into the fight result that the fight reply
// made (credited when the playback ends), a won mine takes the player's level, the grade has one
// attack fewer and the map will open on the robbed mine's page. Without a fight result the awards
// are dropped, logged.
#pragma once

#include "commands/service/cs/WaitedAnswerCMD.h"

#include <cstdint>
#include <memory>

namespace protocol {
class Channel2U_AttackMineOwner;
}

namespace vexar {

class FightModel;
class MineModel;
class SelfModel;

class AttackMineAckCMD : public WaitedAnswerCMD<protocol::Channel2U_AttackMineOwner> {
private:
    void injectRest(platform::Injector& injector) override;
    void answered(const protocol::Channel2U_AttackMineOwner& answer) override;

    std::shared_ptr<FightModel> m_fightModel;
    std::shared_ptr<MineModel> m_mineModel;
    std::shared_ptr<SelfModel> m_selfModel;
};

} // namespace vexar
