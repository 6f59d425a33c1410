// A line the player sends: the channel (EnumChatModel: world or guild) and the text as typed.
// The chat panel's send click carries it, and so does the chat request event that its mediator
// raises.
#pragma once

#include <cstdint>
#include <string>

namespace vexar {

class ChatSendVO {
public:
    std::int32_t mode = 0;
    std::string txt;
};

} // namespace vexar
