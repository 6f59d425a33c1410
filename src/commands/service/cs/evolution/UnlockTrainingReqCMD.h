// Unlocks a training slot ("4149", U2Channel_ActiveTrainIndex) behind the wait window, for
// silver or early for gold; refused with an alert while the slot before it is locked. The first
// slot has none before it.
#pragma once

#include "models/vo/TrainingUnlockVO.h"
#include "platform/container/TypedCommand.h"

#include <memory>

namespace platform {
class EventDispatcher;
}

namespace vexar {

class SelfModel;
class SocketService;

class UnlockTrainingReqCMD : public platform::TypedCommand<TrainingUnlockVO> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const TrainingUnlockVO& request) override;

private:
    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<SocketService> m_socketServ;
    std::shared_ptr<SelfModel> m_selfModel;
};

} // namespace vexar
