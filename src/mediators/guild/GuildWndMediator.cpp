/*
 * Turns taps on the guild home into events for other windows and keeps the home's figures current.
 * Most buttons dispatch one event, the ship first asks for its resource group, and a level-up goes
 * through confirmUpgrade, which sends nothing to the server itself. Data flows the other way
 * through refresh, which hands the view the present state of both models whichever update arrived.
 */
#include "mediators/guild/GuildWndMediator.h"

#include "common/LoadGroupVO.h"
#include "common/MessageVO.h"
#include "enums/EnumEventType.h"
#include "global/GlobalString.h"
#include "models/GuildModel.h"
#include "models/SelfModel.h"
#include "platform/container/Injector.h"
#include "platform/container/Wiring.h"
#include "platform/events/EventDispatcher.h"
#include "platform/log/Log.h"
#include "services/ids/GuildIds.h"
#include "tqfw/util/ObjectPool.h"

#include <array>

namespace vexar {
namespace {

// The confirmation of raising each building, by type.
const std::array<const std::string*, GuildWnd::BUILDINGS> CONFIRMATIONS = {
    &GlobalString::CONFIRM_UP_HALL, &GlobalString::CONFIRM_UP_JUNXU, &GlobalString::CONFIRM_UP_SHOP,
    &GlobalString::CONFIRM_UP_SHIP};

} // namespace

GuildWndMediator::GuildWndMediator() {
    onClick(GuildWnd::CLICK_OTHER, [this] { m_dispatcher->dispatch(EnumEventType::SHOW_GUILD_ENTRY, std::string("0")); });
    onClick(GuildWnd::CLICK_HALL, [this] { m_dispatcher->dispatch(EnumEventType::SHOW_GUILD_HALL); });
    onClick(GuildWnd::CLICK_JUNXU, [this] { m_dispatcher->dispatch(EnumEventType::SHOW_GUILD_JUNXU); });
    onClick(GuildWnd::CLICK_SHOP, [this] { m_dispatcher->dispatch(EnumEventType::SHOW_GUILDSHOP, std::string("0")); });
    onClick(GuildWnd::CLICK_SHIP, [this] {
        // The ship window has its own resource group, so its opening event travels inside the load
        // request instead of being dispatched here.
        auto request = ObjectPool::borrow<LoadGroupVO>();
        request->init("guildwargroup", platform::DeferredEvent(EnumEventType::SHOW_GUILDSHIP));
        m_dispatcher->dispatch(EnumEventType::LOADGROUP, request);
    });
    onClick(GuildWnd::CLICK_MANAGE, [this] { m_dispatcher->dispatch(EnumEventType::SHOW_GUILDMANAGE); });
    onClick(GuildWnd::CLICK_MEMBER, [this] { m_dispatcher->dispatch(EnumEventType::SHOW_GUILDMEMBER); });
    onClick(GuildWnd::CLICK_INFO, [this] { m_dispatcher->dispatch(EnumEventType::SHOW_GUILDEVENT); });
    onClick(GuildWnd::CLICK_RETURN, [this] {
        // The guild is announced closed before the home is hidden; keepHidden keeps the window for
        // the next opening.
        m_dispatcher->dispatch(EnumEventType::CLOSE_GUILD);
        closeView({.keepHidden = true});
    });
    onClick(GuildWnd::CLICK_UPGRADE, [this](std::int32_t type) { confirmUpgrade(type); });
}

void GuildWndMediator::onInject(platform::Injector& injector) {
    injector.inject(m_guildModel);
    injector.inject(m_selfModel);
}

void GuildWndMediator::onWire(platform::Wiring& wiring) {
    wiring.on(EnumEventType::UPDATE_GUILDINFO, [this] { refresh(); });
    wiring.on(EnumEventType::UPDATE_HAS_GUILD, [this] { refresh(); });
    wiring.on(EnumEventType::UPDATE_MONEY, [this] { refresh(); });
}

void GuildWndMediator::refresh() {
    // Updates also arrive while no home is bound, and they can be dropped because nothing is
    // stored here: the next refresh reads everything from the models again.
    if (view()) {
        view()->setData(m_selfModel->playerVO, m_guildModel->selfGuildInfo(), m_guildModel->selfInfo(),
                        m_guildModel->vecBuild);
    }
}

void GuildWndMediator::confirmUpgrade(std::int32_t type) {
    // The type indexes CONFIRMATIONS, so its order must match the building types the view sends: 0
    // is the hall, 2 the shop. The sign is tested before the cast to size_t, where -1 would turn
    // into a huge index.
    if (type < 0 || type >= static_cast<std::int32_t>(CONFIRMATIONS.size())) {
        platform::logWarning("GuildWndMediator: no building " + std::to_string(type) + " to raise");
        return;
    }
    auto confirm = ObjectPool::borrow<MessageVO>();
    // The table holds addresses, so the text is read now and not copied during static
    // initialization. The upgrade request, with the type as its data, rides in the alert as a
    // deferred event and is not dispatched here.
    confirm->init(*CONFIRMATIONS[static_cast<std::size_t>(type)], true,
                  platform::DeferredEvent::of(EnumProto::U2CHANEL_NMID_UpGradeGuildBuild, type));
    m_dispatcher->dispatch(EnumEventType::SHOW_ALERT, confirm);
}

} // namespace vexar
