#include "mediators/mail/MailBoxWndMediator.h"

#include "enums/EnumEventType.h"
#include "models/MailModel.h"
#include "platform/container/Injector.h"
#include "platform/container/Wiring.h"
#include "platform/events/EventDispatcher.h"

namespace vexar {

MailBoxWndMediator::MailBoxWndMediator() {
    onClick(MailBoxWnd::CLICK_CLOSE, [this] { closeView({.keepHidden = true}); });
    onClick(MailBoxWnd::CLICK_MAIL, [this](std::int32_t index) { m_dispatcher->dispatch(EnumEventType::SHOW_MAIL, index); });
}

void MailBoxWndMediator::onInject(platform::Injector& injector) { injector.inject(m_mailModel); }

void MailBoxWndMediator::onWire(platform::Wiring& wiring) {
    wiring.on(EnumEventType::UPDATE_MAILBOX, [this] {
        if (view()) {
            view()->setData(m_mailModel->lstMail);
        }
    });
}

} // namespace vexar
