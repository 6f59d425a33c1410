/*
 * Turns a list position into a mail, marks it read and shows it, then has the mail model save and
 * refresh. The position is resolved once, and everything after works on that mail.
 */
#include "commands/mail/ShowMailReadCMD.h"

#include "models/MailModel.h"
#include "models/vo/MailVO.h"
#include "platform/container/Injector.h"
#include "platform/log/Log.h"
#include "platform/ui/ListCollection.h"
#include "uis/mail/MailReadWnd.h"
#include "views/WindowOpener.h"

namespace vexar {

void ShowMailReadCMD::inject(platform::Injector& injector) {
    injector.inject(m_viewManager);
    injector.inject(m_mailModel);
}

void ShowMailReadCMD::execute(const std::int32_t& index) {
    const auto mail = m_mailModel->mailAt(index);
    if (!mail) {
        platform::logWarning("ShowMailReadCMD: no mail at position " + std::to_string(index));
        return;
    }
    mail->bRead = true;
    // The flag changed inside the mail object, not in the list, so the list is told which row to
    // update.
    m_mailModel->lstMail->updateItemAt(index);
    openWindow<MailReadWnd>(*m_viewManager, {.modal = true, .hideOthers = false},
                            [&](MailReadWnd& window) { window.setData(mail); });
    m_mailModel->saveMailState();
    m_mailModel->getAllMail();
}

} // namespace vexar
