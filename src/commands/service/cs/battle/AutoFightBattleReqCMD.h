// Sweeps a stage ("4186", with the stage and the rounds) behind the wait window; raised by the
// stage window's sweep controls.
#pragma once

#include "models/vo/AutoFightBattleVO.h"
#include "platform/container/TypedCommand.h"

#include <memory>

namespace platform {
class EventDispatcher;
}

namespace vexar {

class SocketService;

class AutoFightBattleReqCMD : public platform::TypedCommand<AutoFightBattleVO> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const AutoFightBattleVO& sweep) override;

private:
    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<SocketService> m_socketServ;
};

} // namespace vexar
