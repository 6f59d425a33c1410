// The answer to an unlock ("4150", Channel2U_ActiveTrainIndex): the slot opens and the training
// pane refills; a refusal shows its error, and a slot outside the six is logged.
#pragma once

#include "commands/service/cs/WaitedAnswerCMD.h"

#include <memory>

namespace protocol {
class Channel2U_ActiveTrainIndex;
}

namespace vexar {

class SelfModel;
class UnlockTrainingAckCMD : public WaitedAnswerCMD<protocol::Channel2U_ActiveTrainIndex> {
private:
    void injectRest(platform::Injector& injector) override;
    void answered(const protocol::Channel2U_ActiveTrainIndex& answer) override;

    std::shared_ptr<SelfModel> m_selfModel;
};

} // namespace vexar
