// The game server's answer to opening a help position ("4479"): that many positions are open now.
// The gold is the server's to take; the client changes no currency here.
#pragma once

#include "services/MessageCommand.h"

#include <memory>

namespace protocol {
class Channel2U_ActiveHelpTroopPos;
}

namespace platform {
class EventDispatcher;
}

namespace vexar {

class SelfModel;

class ActiveHelpTroopPosCMD : public MessageCommand<protocol::Channel2U_ActiveHelpTroopPos> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const protocol::Channel2U_ActiveHelpTroopPos& answer) override;

private:
    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<SelfModel> m_selfModel;
};

} // namespace vexar
