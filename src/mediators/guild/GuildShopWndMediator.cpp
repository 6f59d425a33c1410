/*
 * Hides the guild shop window on either button and, on removal, clears its tabs before the window
 * itself is forgotten.
 */
#include "mediators/guild/GuildShopWndMediator.h"

#include "views/WindowOpener.h"

namespace vexar {

GuildShopWndMediator::GuildShopWndMediator() {
    onClick(GuildShopWnd::CLICK_CLOSE, [this] { closeView({.keepHidden = true}); });
    onClick(GuildShopWnd::CLICK_RETURN, [this] { closeView({.keepHidden = true}); });
}

void GuildShopWndMediator::onRemove() {
    view()->removeAllTabs();
    forgetWindow<GuildShopWnd>();
}

} // namespace vexar
