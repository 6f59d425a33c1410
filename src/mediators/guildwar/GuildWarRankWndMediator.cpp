/*
 * Refills the ranking window from GuildModel when the guild list changes, and hides it on close.
 */
#include "mediators/guildwar/GuildWarRankWndMediator.h"

#include "enums/EnumEventType.h"
#include "models/GuildModel.h"
#include "platform/container/Injector.h"

namespace vexar {

GuildWarRankWndMediator::GuildWarRankWndMediator() {
    onClick(GuildWarRankWnd::CLICK_CLOSE, [this] { closeView({.keepHidden = true}); });
}

void GuildWarRankWndMediator::onInject(platform::Injector& injector) {
    injector.inject(m_guildModel);
}

void GuildWarRankWndMediator::onWire(platform::Wiring& wiring) {
    wiring.on(EnumEventType::UPDATE_GUILDLIST, [this] {
        if (view()) {
            // The list is read from the model, since the handler takes no payload; without a view
            // the update is skipped.
            view()->setData(m_guildModel->vecSourceGuild);
        }
    });
}

} // namespace vexar
