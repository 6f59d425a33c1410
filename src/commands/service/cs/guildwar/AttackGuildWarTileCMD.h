// The answer to a move or an attack on the war map ("4335"): the wait window goes; a refusal
// shows its error. The fight's outcome reaches the map through the personal war log.
#pragma once

#include "commands/service/cs/WaitedAnswerCMD.h"

namespace protocol {
class Channel2U_AttackGuildWarTile;
}

namespace vexar {

class AttackGuildWarTileCMD : public WaitedAnswerCMD<protocol::Channel2U_AttackGuildWarTile, AnswerCode::NCODE> {
private:
    void answered(const protocol::Channel2U_AttackGuildWarTile& answer) override;
};

} // namespace vexar
