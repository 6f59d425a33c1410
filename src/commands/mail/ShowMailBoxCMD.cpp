/*
 * Puts the mail box on screen first and then asks the mail model for all mail, so the window is
 * already open when the refresh is started.
 */
#include "commands/mail/ShowMailBoxCMD.h"

#include "models/MailModel.h"
#include "platform/container/Injector.h"
#include "uis/mail/MailBoxWnd.h"
#include "views/WindowOpener.h"

namespace vexar {

void ShowMailBoxCMD::inject(platform::Injector& injector) {
    injector.inject(m_viewManager);
    injector.inject(m_mailModel);
}

void ShowMailBoxCMD::execute() {
    openWindow<MailBoxWnd>(*m_viewManager, {.modal = true, .hideOthers = false});
    m_mailModel->getAllMail();
}

} // namespace vexar
