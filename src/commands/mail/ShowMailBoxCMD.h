// Opens MailBoxWnd on SHOW_MAILBOX, a dialog over the city, and refreshes the mail list, which
// the mail box's mediator binds when UPDATE_MAILBOX follows.
#pragma once

#include "platform/container/TypedCommand.h"

#include <memory>

namespace vexar {

class MailModel;
class TQViewManager;

class ShowMailBoxCMD : public platform::TypedCommand<platform::NoData> {
public:
    void inject(platform::Injector& injector) override;
    void execute() override;

private:
    std::shared_ptr<TQViewManager> m_viewManager;
    std::shared_ptr<MailModel> m_mailModel;
};

} // namespace vexar
