// The match-up notice of the guild war ("4354"): accepted and left alone.
#pragma once

#include "services/MessageCommand.h"

namespace protocol {
class Channel2U_GuildWarVS;
}

namespace vexar {

class GuildWarVSCMD : public MessageCommand<protocol::Channel2U_GuildWarVS> {
public:
    void execute(const protocol::Channel2U_GuildWarVS&) override {}
};

} // namespace vexar
