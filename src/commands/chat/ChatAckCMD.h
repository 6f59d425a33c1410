// Files a chat line the game server relays (S2U_NMID_Chat, Channel2U_Chat) in its channel's list
// of SelfModel, newest first, at most 41 rows to a list: world and game-master lines in
// lstChatWorld, guild lines in lstChatGuild, system lines in lstChatSys (and, before that, in the
// marquee through APPEND_MARQUEE). A line of an unknown channel is dropped. The return of the
// player's own line raises UPDATE_CHAT, and counts against the free world lines when it is a
// world line.
#pragma once

#include "services/MessageCommand.h"

#include <cstdint>
#include <memory>

namespace platform {
class EventDispatcher;
class ListCollection;
} // namespace platform

namespace protocol {
class Channel2U_Chat;
}

namespace vexar {

class ChatVO;
class SelfModel;

class ChatAckCMD : public MessageCommand<protocol::Channel2U_Chat> {
public:
    // A list fed line by line holds at most this many rows.
    static constexpr std::int32_t MAX_ROWS = 41;

    void inject(platform::Injector& injector) override;
    void execute(const protocol::Channel2U_Chat& chat) override;

private:
    // The list of the line's channel, or nullptr for a channel no list holds.
    platform::ListCollection* listOf(const ChatVO& line) const;
    void file(platform::ListCollection& list, const std::shared_ptr<ChatVO>& line);

    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<SelfModel> m_selfModel;
};

} // namespace vexar
