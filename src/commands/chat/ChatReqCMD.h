// Sends a chat line the player wrote (U2S_NMID_Chat, with a ChatSendVO) to the game server, the
// banned words masked, without a wait window: the line comes back relayed like any other. Lines
// follow each other at least 5000 ms apart on the monotonic clock of the frame loop; a line
// that comes sooner is refused with CHAT_TOOFAST and does not restart the wait. The first line
// after the start or after a return to the login screen is never held back.
#pragma once

#include "models/vo/ChatSendVO.h"
#include "platform/container/TypedCommand.h"

#include <cstdint>
#include <memory>

namespace platform {
class Application;
class EventDispatcher;
} // namespace platform

namespace vexar {

class SelfModel;
class SocketService;
class WordFilterConfig;

class ChatReqCMD : public platform::TypedCommand<ChatSendVO> {
public:
    static constexpr std::int64_t CHAT_INTERVAL_MS = 5000;

    void inject(platform::Injector& injector) override;
    void execute(const ChatSendVO& line) override;

private:
    bool mayChatAt(std::int64_t now) const;

    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<platform::Application> m_application;
    std::shared_ptr<SelfModel> m_selfModel;
    std::shared_ptr<SocketService> m_socketServ;
    std::shared_ptr<WordFilterConfig> m_wordFilter;
};

} // namespace vexar
