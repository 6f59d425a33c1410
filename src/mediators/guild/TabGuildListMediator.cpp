/*
 * Feeds the guild list tab from the model and sends its applications and withdrawals. A list
 * reaches the view through showList, either at registration or on an update, while server-time
 * ticks drive refreshWhenStale to request a newer one.
 */
#include "mediators/guild/TabGuildListMediator.h"

#include "enums/EnumEventType.h"
#include "models/GuildModel.h"
#include "models/PingModel.h"
#include "platform/container/Injector.h"
#include "platform/container/Wiring.h"
#include "platform/events/EventDispatcher.h"
#include "protocol/guild.pb.h"
#include "services/SocketService.h"
#include "services/ids/GuildIds.h"
#include "uis/guild/GuildEntryWnd.h"
#include "views/WindowOpener.h"

namespace vexar {

TabGuildListMediator::TabGuildListMediator() {
    onClick(TabGuildList::CLICK_APPLY, [this](std::int32_t guildId) { apply(guildId); });
    onClick(TabGuildList::CLICK_CANCEL,
            [this](std::int32_t guildId) { m_dispatcher->dispatch(EnumProto::U2CHANEL_NMID_CancelGuild, guildId); });
}

void TabGuildListMediator::onInject(platform::Injector& injector) {
    injector.inject(m_guildModel);
    injector.inject(m_pingModel);
    injector.inject(m_socketServ);
}

void TabGuildListMediator::onWire(platform::Wiring& wiring) {
    wiring.on(EnumEventType::UPDATE_GUILDLIST, [this] { showList(); });
    wiring.on(EnumEventType::UPDATE_SERVER_TIME, [this](double) { refreshWhenStale(); });
}

void TabGuildListMediator::onRegister() {
    // Apply buttons follow the entry window's tab state; without a cached entry window the view
    // keeps its own setting.
    if (const auto entry = cachedWindow<GuildEntryWnd>()) {
        view()->setShowApply(entry->isTabEnabled());
    }
    // An empty list is not shown at registration, but one that arrives with UPDATE_GUILDLIST is,
    // so an empty answer still clears the rows.
    if (m_guildModel->vecGuild && !m_guildModel->vecGuild->empty()) {
        showList();
    }
}

void TabGuildListMediator::showList() {
    if (view() && m_guildModel->vecGuild) {
        view()->setData(*m_guildModel->vecGuild);
    }
}

void TabGuildListMediator::apply(std::int32_t guildId) {
    m_dispatcher->dispatch(EnumEventType::SHOW_WAIT);
    protocol::U2Channel_ApplyJoinGuild message;
    message.set_nguilddbid(guildId);
    m_socketServ->send(EnumProto::U2CHANEL_NMID_ApplyJoinGuild, message);
}

void TabGuildListMediator::refreshWhenStale() {
    const auto entry = cachedWindow<GuildEntryWnd>();
    // Only an entry window that is both visible and on the stage asks again, which spares the
    // server requests for a hidden list.
    if (!view() || !entry || !entry->visible() || !entry->stage()) {
        return;
    }
    // The limit itself does not count as stale: at server time 1000 a stamp of 880 gives 120 and
    // sends nothing, while 879 gives 121 and asks.
    if (m_pingModel->serverTime() - m_guildModel->lastGetListTime > LIST_REFRESH_SECONDS) {
        m_dispatcher->dispatch(EnumProto::U2CHANEL_NMID_GuildList);
    }
}

} // namespace vexar
