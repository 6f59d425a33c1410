// The answer to an unlock ("4150", Channel2U_ActiveTrainIndex): the slot opens and the training
// pane refills; a refusal shows its error, and a slot outside the six is logged.
#pragma once

#include "services/MessageCommand.h"

#include <memory>

namespace protocol {
class Channel2U_ActiveTrainIndex;
}

namespace platform {
class EventDispatcher;
}

namespace vexar {

class SelfModel;
class UnlockTrainingAckCMD : public MessageCommand<protocol::Channel2U_ActiveTrainIndex> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const protocol::Channel2U_ActiveTrainIndex& answer) override;

private:
    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<SelfModel> m_selfModel;
};

} // namespace vexar
