// The answer to a start ("4152", Channel2U_TrainVexar): the pair trains in the slot until the
// mode's hours have passed and its mech takes the level and experience the server granted; the
// mechs are re-sorted, the pane refills and, for a mech of the main troop, the combat-power
// effect shows. A refusal shows its error; a pair the player does not hold changes nothing.
#pragma once

#include "commands/service/cs/WaitedAnswerCMD.h"

#include <memory>

namespace protocol {
class Channel2U_TrainVexar;
}

namespace vexar {

class PingModel;
class SelfModel;
class VexarExpConfig;
class StartTrainingAckCMD : public WaitedAnswerCMD<protocol::Channel2U_TrainVexar> {
private:
    void injectRest(platform::Injector& injector) override;
    void answered(const protocol::Channel2U_TrainVexar& answer) override;

    std::shared_ptr<SelfModel> m_selfModel;
    std::shared_ptr<PingModel> m_pingModel;
    std::shared_ptr<VexarExpConfig> m_vexarExpConf;
};

} // namespace vexar
