// The end of the game server's login snapshot (CHANEL2U_NMID_FinishLogin, no body): the login's
// wait window closes, so the city the login answer opened takes touches, and the mail box is
// built for the first time (the notice check of the login).
#pragma once

#include "services/MessageCommand.h"

#include <memory>

namespace platform {
class EventDispatcher;
}

namespace vexar {

class MailModel;

class FinishLoginCMD : public MessageCommand<NoBody> {
public:
    void inject(platform::Injector& injector) override;
    void execute() override;

private:
    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<MailModel> m_mailModel;
};

} // namespace vexar
