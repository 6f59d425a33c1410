// The start-up step that registers every incoming message with the socket service: for each id
// the class its body decodes into, or no body. Runs once, on INIT_PROTO, before any socket
// connects. registrations() is generated, in numeric order of the ids, from the message rows of
// registry/bindings.txt, where each feature names the header of its messages' classes when
// their .proto lands.
#pragma once

#include "platform/container/TypedCommand.h"
#include "services/SocketService.h"

#include <memory>
#include <span>
#include <type_traits>

namespace vexar {

class RegProtosCMD : public platform::TypedCommand<platform::NoData> {
public:
    struct Registration {
        // The decimal text of an EnumProto constant.
        const char* id;
        // The class of the id, or SocketService::NO_BODY.
        SocketService::MessageType type;

        // The registration of an id with the class it is typed by.
        template <typename M> static constexpr Registration of(const MessageId<M>& messageId) {
            if constexpr (std::is_same_v<M, NoBody>) {
                return {messageId.name(), SocketService::NO_BODY};
            } else {
                return {messageId.name(), SocketService::MessageType::of<M>()};
            }
        }
    };

    static std::span<const Registration> registrations();

    void inject(platform::Injector& injector) override;
    void execute() override;

private:
    std::shared_ptr<SocketService> m_socketServ;
};

} // namespace vexar
