// The answer to an end ("4178", Channel2U_FinishTrain): the training ends, the pair stays in
// the slot, and the pane refills; a refusal shows its error and leaves the slot training.
#pragma once

#include "commands/service/cs/WaitedAnswerCMD.h"

#include <memory>

namespace protocol {
class Channel2U_FinishTrain;
}

namespace vexar {

class SelfModel;
class FinishTrainingAckCMD : public WaitedAnswerCMD<protocol::Channel2U_FinishTrain> {
private:
    void injectRest(platform::Injector& injector) override;
    void answered(const protocol::Channel2U_FinishTrain& answer) override;

    std::shared_ptr<SelfModel> m_selfModel;
};

} // namespace vexar
