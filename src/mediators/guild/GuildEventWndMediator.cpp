#include "mediators/guild/GuildEventWndMediator.h"

#include "views/WindowOpener.h"

namespace vexar {

GuildEventWndMediator::GuildEventWndMediator() {
    onClick(GuildEventWnd::CLICK_CLOSE, [this] { closeView({.keepHidden = true}); });
    onClick(GuildEventWnd::CLICK_RETURN, [this] { closeView({.keepHidden = true}); });
}

// The window leaves the display for good: its tab goes, and so does the cached window, so that
// the next opening builds a whole one.
void GuildEventWndMediator::onRemove() {
    view()->removeAllTabs();
    forgetWindow<GuildEventWnd>();
}

} // namespace vexar
