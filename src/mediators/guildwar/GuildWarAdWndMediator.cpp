/*
 * Hides the rules window on either button and, on removal, clears its tabs before the window
 * itself is forgotten.
 */
#include "mediators/guildwar/GuildWarAdWndMediator.h"

#include "views/WindowOpener.h"

namespace vexar {

GuildWarAdWndMediator::GuildWarAdWndMediator() {
    onClick(GuildWarAdWnd::CLICK_CLOSE, [this] { closeView({.keepHidden = true}); });
    onClick(GuildWarAdWnd::CLICK_RETURN, [this] { closeView({.keepHidden = true}); });
}

void GuildWarAdWndMediator::onRemove() {
    view()->removeAllTabs();
    forgetWindow<GuildWarAdWnd>();
}

} // namespace vexar
