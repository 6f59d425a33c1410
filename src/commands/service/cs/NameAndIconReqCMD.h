// Sends a new role's name and head (U2CHANEL_NMID_SetNameAndHead, with a NameAndHeadVO) to the
// game server behind the wait window. A name the word filter rejects is refused with an alert
// and nothing is sent, so the creation window keeps the player's choice.
#pragma once

#include "login/NameAndHeadVO.h"
#include "platform/container/TypedCommand.h"

#include <memory>

namespace platform {
class EventDispatcher;
}

namespace vexar {

class SocketService;
class WordFilterConfig;

class NameAndIconReqCMD : public platform::TypedCommand<NameAndHeadVO> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const NameAndHeadVO& choice) override;

private:
    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<SocketService> m_socketServ;
    std::shared_ptr<WordFilterConfig> m_wordFilter;
};

} // namespace vexar
