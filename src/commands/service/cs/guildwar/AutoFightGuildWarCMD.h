// The answer to a choice of movement on the war map ("4503"): the wait window goes; a refusal
// shows its error. The map keeps the mode it marked either way.
#pragma once

#include "services/MessageCommand.h"

namespace protocol {
class Channel2U_AutoFightGuildWar;
}

namespace platform {
class EventDispatcher;
}

namespace vexar {

class AutoFightGuildWarCMD : public MessageCommand<protocol::Channel2U_AutoFightGuildWar> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const protocol::Channel2U_AutoFightGuildWar& answer) override;

private:
    platform::EventDispatcher* m_dispatcher = nullptr;
};

} // namespace vexar
