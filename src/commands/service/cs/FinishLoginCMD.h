// The end of the game server's login snapshot (CHANEL2U_NMID_FinishLogin, no body): the login's
// wait window closes, so the city the login answer opened takes touches.
#pragma once

#include "services/MessageCommand.h"

namespace platform {
class EventDispatcher;
}

namespace vexar {

class FinishLoginCMD : public MessageCommand<NoBody> {
public:
    void inject(platform::Injector& injector) override;
    void execute() override;

private:
    platform::EventDispatcher* m_dispatcher = nullptr;
};

} // namespace vexar
