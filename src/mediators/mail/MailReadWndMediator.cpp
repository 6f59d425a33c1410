#include "mediators/mail/MailReadWndMediator.h"

#include "enums/EnumEventType.h"
#include "models/MailModel.h"
#include "models/vo/MailVO.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "platform/log/Log.h"
#include "services/SocketService.h"
#include "services/ids/ArenaIds.h"

namespace vexar {

MailReadWndMediator::MailReadWndMediator() {
    onClick(MailReadWnd::CLICK_CLOSE, [this] { closeView({.keepHidden = true}); });
    onClick(MailReadWnd::CLICK_AWARD, [this](const std::shared_ptr<MailVO>& mail) {
        closeView({.keepHidden = true});
        claim(mail);
    });
}

void MailReadWndMediator::onInject(platform::Injector& injector) { injector.inject(m_socketServ); }

void MailReadWndMediator::claim(const std::shared_ptr<MailVO>& mail) {
    if (!mail || (mail->id != MailModel::MAIL_ARENA && mail->id != MailModel::MAIL_TITLE_SALARY)) {
        platform::logWarning("MailReadWndMediator: a claim for a mail without a reward to claim");
        return;
    }
    m_dispatcher->dispatch(EnumEventType::SHOW_WAIT);
    if (mail->id == MailModel::MAIL_ARENA) {
        m_socketServ->send(EnumProto::U2CHANEL_NMID_AwardPKRank);
    } else {
        m_socketServ->send(EnumProto::U2CHANEL_NMID_AwardTitle);
    }
}

} // namespace vexar
