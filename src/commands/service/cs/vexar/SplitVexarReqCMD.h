// Takes a pair apart ("4126", U2Channel_SplitVexar with the pair's database id) behind the wait
// window; raised by the pilot roster's remove-pilot action.
#pragma once

#include "platform/container/TypedCommand.h"

#include <cstdint>
#include <memory>

namespace platform {
class EventDispatcher;
}

namespace vexar {

class SocketService;

class SplitVexarReqCMD : public platform::TypedCommand<std::uint32_t> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const std::uint32_t& pairDBID) override;

private:
    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<SocketService> m_socketServ;
};

} // namespace vexar
