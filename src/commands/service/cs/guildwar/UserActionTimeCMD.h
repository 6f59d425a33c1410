// The time from which the player may act again ("4511"): both guild-war waits, the action wait
// of the next move and the revival wait of the next defeat, become the whole seconds from the
// server clock's now to it. The war map reads them when the player moves or dies.
#pragma once

#include "services/MessageCommand.h"

namespace protocol {
class Channel2U_UserNextActionTime;
}

namespace vexar {

class UserActionTimeCMD : public MessageCommand<protocol::Channel2U_UserNextActionTime> {
public:
    void execute(const protocol::Channel2U_UserNextActionTime& push) override;
};

} // namespace vexar
