// Sends a guild management request ("4299", U2Channel_ManageGuildMember) behind the wait window,
// from the record a guild window raised: the texts go only where the type takes them.
#pragma once

#include "platform/container/TypedCommand.h"
#include "uis/guild/ManageGuildParam.h"

#include <memory>

namespace platform {
class EventDispatcher;
}

namespace vexar {

class SocketService;

class ManageGuildReqCMD : public platform::TypedCommand<ManageGuildParam> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const ManageGuildParam& request) override;

private:
    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<SocketService> m_socketServ;
};

} // namespace vexar
