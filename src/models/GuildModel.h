// The player's relation to guilds. NOTE: holds only the player's membership so far, which the
// chat panel's guild tab follows; the guild adds its lists, its buildings and the membership
// push that fills userGuildVO.
#pragma once

#include "platform/container/Bean.h"

#include <memory>

namespace vexar {

class UserGuildVO;

class GuildModel : public platform::Bean {
public:
    // Forgets the player's guild: on leaving it, and when the player quits to the login screen.
    void quitGuild() { userGuildVO.reset(); }

    // The player's membership; none while the player is in no guild (a pending application
    // counts as none).
    std::shared_ptr<UserGuildVO> userGuildVO;
};

} // namespace vexar
