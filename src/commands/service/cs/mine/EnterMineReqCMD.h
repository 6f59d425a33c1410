// Opens the mine map for a grade ("4275"): while the model holds no mines of the grade it asks the
// server for them behind the wait window; otherwise the map opens at once on the held list.
#pragma once

#include "platform/container/TypedCommand.h"

#include <cstdint>
#include <memory>

namespace platform {
class EventDispatcher;
}

namespace vexar {

class MineModel;
class SocketService;

class EnterMineReqCMD : public platform::TypedCommand<std::int32_t> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const std::int32_t& request) override;

private:
    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<MineModel> m_mineModel;
    std::shared_ptr<SocketService> m_socketServ;
};

} // namespace vexar
