// The reading window's mediator: every button hides the window; the claim button then asks the
// game server for the reward of that mail, chosen by the mail's id (the arena rank reward or
// the title salary), under the wait window until the answer.
#pragma once

#include "mediators/WndMediator.h"
#include "uis/mail/MailReadWnd.h"

#include <memory>

namespace vexar {

class MailVO;
class SocketService;

class MailReadWndMediator : public WndMediator<MailReadWnd> {
public:
    MailReadWndMediator();

protected:
    void onInject(platform::Injector& injector) override;

private:
    void claim(const std::shared_ptr<MailVO>& mail);

    std::shared_ptr<SocketService> m_socketServ;
};

} // namespace vexar
