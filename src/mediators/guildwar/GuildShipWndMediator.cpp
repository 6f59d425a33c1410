/*
 * Turns the lobby's buttons into events and passes the server clock to its countdown. Entering the
 * war hides the lobby first and then sends the request, so the lobby does not wait for the answer.
 */
#include "mediators/guildwar/GuildShipWndMediator.h"

#include "enums/EnumEventType.h"
#include "platform/events/EventDispatcher.h"
#include "platform/num/Number.h"
#include "services/ids/GuildWarRoomIds.h"

namespace vexar {

GuildShipWndMediator::GuildShipWndMediator() {
    onClick(GuildShipWnd::CLICK_AWARD, [this] { m_dispatcher->dispatch(EnumEventType::SHOW_GUILDWARAWARD, 0); });
    onClick(GuildShipWnd::CLICK_FORMAT, [this] { m_dispatcher->dispatch(EnumEventType::SHOW_GUILDWARFORMAT); });
    onClick(GuildShipWnd::CLICK_LIST, [this] { m_dispatcher->dispatch(EnumEventType::SHOW_GUILDWAR); });
    onClick(GuildShipWnd::CLICK_ENTER, [this] {
        closeView({.keepHidden = true});
        m_dispatcher->dispatch(EnumProto::U2CHANEL_NMID_EnterGuildWar);
    });
    onClick(GuildShipWnd::CLICK_CLOSE, [this] { closeView({.keepHidden = true}); });
}

void GuildShipWndMediator::onWire(platform::Wiring& wiring) {
    wiring.on(EnumEventType::UPDATE_SERVER_TIME, [this](const double& now) {
        if (view()) {
            // Server time arrives as a double, and the view counts in whole 32-bit seconds. The
            // time itself is passed, not a step of one, so a missed tick does not add up.
            view()->downcount(platform::num::toInt32(now));
        }
    });
}

} // namespace vexar
