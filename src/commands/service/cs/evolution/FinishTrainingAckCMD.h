// The answer to an end ("4178", Channel2U_FinishTrain): the training ends, the pair stays in
// the slot, and the pane refills; a refusal shows its error and leaves the slot training.
#pragma once

#include "services/MessageCommand.h"

#include <memory>

namespace protocol {
class Channel2U_FinishTrain;
}

namespace platform {
class EventDispatcher;
}

namespace vexar {

class SelfModel;
class FinishTrainingAckCMD : public MessageCommand<protocol::Channel2U_FinishTrain> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const protocol::Channel2U_FinishTrain& answer) override;

private:
    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<SelfModel> m_selfModel;
};

} // namespace vexar
