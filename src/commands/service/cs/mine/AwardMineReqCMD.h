// Abandons the player's own mine of the detail window ("4283") behind the wait window, which pays
// out its yield.
#pragma once

#include "platform/container/TypedCommand.h"
#include "uis/mine/MineInfoParam.h"

#include <cstdint>
#include <memory>

namespace platform {
class EventDispatcher;
}

namespace vexar {

class SocketService;

class AwardMineReqCMD : public platform::TypedCommand<MineInfoParam> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const MineInfoParam& request) override;

private:
    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<SocketService> m_socketServ;
};

} // namespace vexar
