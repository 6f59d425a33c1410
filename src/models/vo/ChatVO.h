// One chat line as the chat lists of SelfModel hold it, borrowed from the object pool and given
// back when the row limit pushes it out of its list. The chat panel shows model, talkerName and
// content; dbID tells the player's own lines from the others'.
#pragma once

#include "models/vo/PlayerId.h"

#include <cstdint>
#include <string>

namespace vexar {

class ChatVO {
public:
    // Sender's player id.
    PlayerId dbID = 0;
    // Sender's platform account id.
    std::string snsid;
    // Channel code (EnumChatModel).
    std::int32_t model = 0;
    std::string content;
    // The name shown before the line.
    std::string talkerName;
    // Sender's guild name and id.
    std::string guidName;
    std::int32_t guiddbid = 0;

    // What the pool does with a record it takes back.
    void clear() { *this = ChatVO(); }
};

} // namespace vexar
