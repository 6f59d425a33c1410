// The mail box's mediator: binds the mail model's list to the window when the list is announced,
// opens a tapped mail (SHOW_MAIL with its position) over the box, and hides the box on close.
#pragma once

#include "mediators/WndMediator.h"
#include "uis/mail/MailBoxWnd.h"

#include <memory>

namespace vexar {

class MailModel;

class MailBoxWndMediator : public WndMediator<MailBoxWnd> {
public:
    MailBoxWndMediator();

protected:
    void onInject(platform::Injector& injector) override;
    void onWire(platform::Wiring& wiring) override;

private:
    std::shared_ptr<MailModel> m_mailModel;
};

} // namespace vexar
