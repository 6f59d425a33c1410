// The answer to a choice of movement on the war map ("4503"): the wait window goes; a refusal
// shows its error. The map keeps the mode it marked either way.
#pragma once

#include "commands/service/cs/WaitedAnswerCMD.h"

namespace protocol {
class Channel2U_AutoFightGuildWar;
}

namespace vexar {

class AutoFightGuildWarCMD : public WaitedAnswerCMD<protocol::Channel2U_AutoFightGuildWar> {
private:
    void answered(const protocol::Channel2U_AutoFightGuildWar& answer) override;
};

} // namespace vexar
