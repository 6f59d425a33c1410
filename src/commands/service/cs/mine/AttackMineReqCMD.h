// Robs the mine of the detail window ("4278") behind the wait window, unless the grade's counters
// refuse it: no attacks left (tested first), then a mine of the grade already held. Without
// counters the server decides.
#pragma once

#include "platform/container/TypedCommand.h"
#include "uis/mine/MineInfoParam.h"

#include <cstdint>
#include <memory>

namespace platform {
class EventDispatcher;
}

namespace vexar {

class MineModel;
class SocketService;

class AttackMineReqCMD : public platform::TypedCommand<MineInfoParam> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const MineInfoParam& request) override;

private:
    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<MineModel> m_mineModel;
    std::shared_ptr<SocketService> m_socketServ;
};

} // namespace vexar
