/*
 * Passes pioneer updates and the server clock to the window, and listens to the window's own end
 * signal. The wired handlers can run with no view and so test for it, while the signal listener is
 * added in onRegister, where the view is used directly.
 */
#include "mediators/guildwar/GuildWarPioneerWndMediator.h"

#include "enums/EnumEventType.h"
#include "models/GuildWarModel.h"
#include "platform/container/Injector.h"
#include "platform/container/Wiring.h"
#include "platform/events/EventDispatcher.h"
#include "platform/num/Number.h"

namespace vexar {

GuildWarPioneerWndMediator::GuildWarPioneerWndMediator() {
    onClick(GuildWarPioneerWnd::CLICK_CLOSE, [this] { closeView(); });
}

void GuildWarPioneerWndMediator::onInject(platform::Injector& injector) { injector.inject(m_guildWarModel); }

void GuildWarPioneerWndMediator::onRegister() {
    // The listener belongs to this one view, so its connection is kept with viewConnections().
    viewConnections() += view()->addSignalListener(GuildWarPioneerWnd::PIONEER_WAR_END, [this](const std::any&) {
        // The window is closed first, then the map is asked for.
        closeView();
        m_dispatcher->dispatch(EnumEventType::SHOW_GUILDWARFIGHT);
    });
}

void GuildWarPioneerWndMediator::onWire(platform::Wiring& wiring) {
    wiring.on(EnumEventType::GUILD_WAR_UPDATE_PIONEERS, [this] {
        if (view()) {
            view()->setData(m_guildWarModel->guildWarVO);
        }
    });
    wiring.on(EnumEventType::UPDATE_SERVER_TIME, [this](const double& time) {
        if (view()) {
            view()->downcount(platform::num::toInt32(time));
        }
    });
}

} // namespace vexar
