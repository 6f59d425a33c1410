// Sends the guild's new pioneer slots ("4506", one id per slot in order, 0 for an empty one)
// behind the wait window; the pioneer picker raises it with the list it made.
#pragma once

#include "models/vo/PlayerId.h"
#include "platform/container/TypedCommand.h"

#include <memory>
#include <vector>

namespace platform {
class EventDispatcher;
}

namespace vexar {

class SocketService;

class SetPioneersReqCMD : public platform::TypedCommand<std::vector<PlayerId>> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const std::vector<PlayerId>& pioneers) override;

private:
    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<SocketService> m_socketServ;
};

} // namespace vexar
