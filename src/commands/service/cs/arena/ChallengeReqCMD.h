// Challenges the offered player with this id ("4132") behind the wait window; the server answers
// with the opponent, the fight, then the challenge's outcome and rewards.
#pragma once

#include "platform/container/TypedCommand.h"

#include <cstdint>
#include <memory>

namespace platform {
class EventDispatcher;
}

namespace vexar {

class SocketService;

class ChallengeReqCMD : public platform::TypedCommand<std::uint32_t> {
public:
    void inject(platform::Injector& injector) override;
    // The server reads the id as a signed 32-bit number: it is sent wrapped to one.
    void execute(const std::uint32_t& userdbid) override;

private:
    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<SocketService> m_socketServ;
};

} // namespace vexar
