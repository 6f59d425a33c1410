/*
 * Sends award claims and redraws the window when the award update arrives. A claim changes nothing
 * on the client by itself: the view is refilled from the model only on the event.
 */
#include "mediators/guildwar/GuildWarAwardWndMediator.h"

#include "configs/GuildBattleConfig.h"
#include "configs/ItemConfig.h"
#include "enums/EnumEventType.h"
#include "models/GuildModel.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "services/ids/GuildWarIds.h"
#include "uis/guildwar/GuildWarAwardData.h"
#include "views/WindowOpener.h"

namespace vexar {

GuildWarAwardWndMediator::GuildWarAwardWndMediator() {
    onClick(GuildWarAwardWnd::CLICK_AWARD,
            [this](std::int32_t id) { m_dispatcher->dispatch(EnumProto::U2CHANEL_NMID_AwardGuildWar, id); });
    onClick(GuildWarAwardWnd::CLICK_CLOSE, [this] { closeView({.keepHidden = true}); });
    onClick(GuildWarAwardWnd::CLICK_RETURN, [this] { closeView({.keepHidden = true}); });
}

void GuildWarAwardWndMediator::onInject(platform::Injector& injector) {
    injector.inject(m_guildModel);
    injector.inject(m_battleConfig);
    injector.inject(m_itemConfig);
}

void GuildWarAwardWndMediator::onWire(platform::Wiring& wiring) {
    wiring.on(EnumEventType::UPDATE_GUILDWARAWARD, [this] {
        if (view()) {
            // The data is built anew from the guild's state and the battle config each time, so no
            // earlier claim state lingers in the view.
            view()->setData(GuildWarAwardData::of(*m_guildModel, *m_battleConfig, m_itemConfig));
        }
    });
}

// The tabs are removed while the view is still bound, and only then is the window forgotten, so a
// later opening starts with a new one.
void GuildWarAwardWndMediator::onRemove() {
    view()->removeAllTabs();
    forgetWindow<GuildWarAwardWnd>();
}

} // namespace vexar
