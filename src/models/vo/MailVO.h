// One mail of the mail box: a server notice or one of the two reward mails the client builds
// from the player's state. The list shows title, time and the read mark; the reading window
// shows the title, the body (colour markup) and the rewards.
#pragma once

#include "models/vo/GiftItemVO.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace vexar {

class MailVO {
public:
    std::int32_t id = 0;
    bool bRead = false;
    std::string title;
    // Colour markup; a notice's body comes from the server as it was written there.
    std::string content;
    // "YYYY-MM-DD hh:mm:ss"; the list is sorted on it as text, newest first.
    std::string time;
    // Only the reward mails have rewards.
    std::vector<std::shared_ptr<GiftItemVO>> vecAttach;
};

} // namespace vexar
