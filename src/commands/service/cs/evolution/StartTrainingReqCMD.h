// Starts a training ("4151", U2Channel_TrainVexar) behind the wait window; refused with an
// alert when the slot holds no pair or the mode needs a higher VIP level. A slot outside the six
// or a mode outside 1 to 4 is logged and nothing is sent.
#pragma once

#include "models/vo/TrainingStartVO.h"
#include "platform/container/TypedCommand.h"

#include <memory>

namespace platform {
class EventDispatcher;
}

namespace vexar {

class SelfModel;
class VipConfig;
class SocketService;

class StartTrainingReqCMD : public platform::TypedCommand<TrainingStartVO> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const TrainingStartVO& request) override;

private:
    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<SocketService> m_socketServ;
    std::shared_ptr<SelfModel> m_selfModel;
    std::shared_ptr<VipConfig> m_vipConf;
};

} // namespace vexar
