// Ends a training ("4177", U2Channel_FinishTrain): at its end time without a wait window, or
// early for gold behind one.
#pragma once

#include "models/vo/TrainingFinishVO.h"
#include "platform/container/TypedCommand.h"

#include <memory>

namespace platform {
class EventDispatcher;
}

namespace vexar {

class SocketService;

class FinishTrainingReqCMD : public platform::TypedCommand<TrainingFinishVO> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const TrainingFinishVO& request) override;

private:
    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<SocketService> m_socketServ;
};

} // namespace vexar
