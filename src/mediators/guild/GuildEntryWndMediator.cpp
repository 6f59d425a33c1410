/*
 * Leads both buttons and two events to one hide(), and gives up the cached window when it is
 * removed.
 */
#include "mediators/guild/GuildEntryWndMediator.h"

#include "enums/EnumEventType.h"
#include "platform/container/Wiring.h"
#include "views/WindowOpener.h"

namespace vexar {

GuildEntryWndMediator::GuildEntryWndMediator() {
    onClick(GuildEntryWnd::CLICK_CLOSE, [this] { hide(); });
    onClick(GuildEntryWnd::CLICK_RETURN, [this] { hide(); });
}

void GuildEntryWndMediator::onWire(platform::Wiring& wiring) {
    wiring.on(EnumEventType::SHOW_GUILD, [this] { hide(); });
    wiring.on(EnumEventType::REMOVE_GUILDENTRY, [this] { hide(); });
}

void GuildEntryWndMediator::hide() {
    // The events can arrive while no window is attached.
    if (view()) {
        closeView({.keepHidden = true});
    }
}

void GuildEntryWndMediator::onRemove() {
    view()->removeAllTabs();
    // A cached window without its tabs must not be shown again, so the next opening has to build a
    // new one.
    forgetWindow<GuildEntryWnd>();
}

} // namespace vexar
