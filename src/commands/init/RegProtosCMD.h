// The start-up step that registers every incoming message with the socket service: for each id
// the class its body decodes into, or no body. Runs once, on INIT_PROTO, before any socket
// connects. The list is data (registrations()), in numeric order of the ids; each feature adds
// the rows of its messages when their classes land.
#pragma once

#include "platform/container/Command.h"
#include "services/SocketService.h"

#include <memory>
#include <span>

namespace vexar {

class RegProtosCMD : public platform::Command {
public:
    struct Registration {
        // An EnumProto constant.
        const char* id;
        // The class's default instance, or SocketService::NO_BODY.
        SocketService::MessageType (*type)();
    };

    static std::span<const Registration> registrations();

    void inject(platform::Injector& injector) override;
    void execute(const platform::Event& event) override;

private:
    std::shared_ptr<SocketService> m_socketServ;
};

} // namespace vexar
