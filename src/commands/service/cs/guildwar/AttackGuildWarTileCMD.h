// The answer to a move or an attack on the war map ("4335"): the wait window goes; a refusal
// shows its error. The fight's outcome reaches the map through the personal war log.
#pragma once

#include "services/MessageCommand.h"

namespace protocol {
class Channel2U_AttackGuildWarTile;
}

namespace platform {
class EventDispatcher;
}

namespace vexar {

class AttackGuildWarTileCMD : public MessageCommand<protocol::Channel2U_AttackGuildWarTile> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const protocol::Channel2U_AttackGuildWarTile& answer) override;

private:
    platform::EventDispatcher* m_dispatcher = nullptr;
};

} // namespace vexar
