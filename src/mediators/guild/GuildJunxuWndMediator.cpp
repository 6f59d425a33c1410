/*
 * Sends the guild sign-in and shows the building, the player and the guild again when the sign
 * update arrives.
 */
#include "mediators/guild/GuildJunxuWndMediator.h"

#include "enums/EnumEventType.h"
#include "mediators/guild/GuildReturn.h"
#include "models/GuildModel.h"
#include "platform/container/Injector.h"
#include "platform/container/Wiring.h"
#include "platform/events/EventDispatcher.h"
#include "services/SocketService.h"
#include "services/ids/GuildIds.h"

namespace vexar {

GuildJunxuWndMediator::GuildJunxuWndMediator() {
    onClick(GuildJunxuWnd::CLICK_CLOSE, [this] { returnToGuildHome(*m_dispatcher); });
    onClick(GuildJunxuWnd::CLICK_RETURN, [this] { closeView({.keepHidden = true}); });
    onClick(GuildJunxuWnd::CLICK_SIGN, [this] {
        // The wait window is raised before the send, so it is already up when the answer comes.
        // The request is sent by its id alone, without a message body.
        m_dispatcher->dispatch(EnumEventType::SHOW_WAIT);
        m_socketServ->send(EnumProto::U2CHANEL_NMID_GuildSignUp);
    });
}

void GuildJunxuWndMediator::onInject(platform::Injector& injector) {
    injector.inject(m_guildModel);
    injector.inject(m_socketServ);
}

void GuildJunxuWndMediator::onWire(platform::Wiring& wiring) {
    wiring.on(EnumEventType::UPDATE_GUILD_SIGN, [this] {
        // The event carries no data and may come while no window is attached; what is shown is
        // read from the model each time.
        if (view()) {
            view()->setData(m_guildModel->build(GuildModel::JUNXU), m_guildModel->selfInfo(),
                            m_guildModel->selfGuildInfo());
        }
    });
}

} // namespace vexar
