// Ends a school slot's cooldown at once ("4199", with the slot and the flag) behind the wait
// window.
#pragma once

#include "platform/container/TypedCommand.h"
#include "uis/common/FinishRefrashParam.h"

#include <cstdint>
#include <memory>

namespace platform {
class EventDispatcher;
}

namespace vexar {

class SocketService;

class SkipRecruitCDReqCMD : public platform::TypedCommand<FinishRefrashParam> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const FinishRefrashParam& finish) override;

private:
    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<SocketService> m_socketServ;
};

} // namespace vexar
