// Enters a campaign stage ("4112", with the stage id) behind the wait window; the server fights
// it at once and sends the enemy preview, then the fight.
#pragma once

#include "platform/container/TypedCommand.h"

#include <cstdint>
#include <memory>

namespace platform {
class EventDispatcher;
}

namespace vexar {

class SocketService;

class EnterTranscriptReqCMD : public platform::TypedCommand<std::int32_t> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const std::int32_t& stageId) override;

private:
    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<SocketService> m_socketServ;
};

} // namespace vexar
