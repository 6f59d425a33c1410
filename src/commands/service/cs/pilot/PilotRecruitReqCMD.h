// Recruits the pilot a school slot offers ("4193", with the slot index) behind the wait window.
#pragma once

#include "platform/container/TypedCommand.h"

#include <cstdint>
#include <memory>

namespace platform {
class EventDispatcher;
}

namespace vexar {

class SocketService;

class PilotRecruitReqCMD : public platform::TypedCommand<std::int32_t> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const std::int32_t& slot) override;

private:
    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<SocketService> m_socketServ;
};

} // namespace vexar
