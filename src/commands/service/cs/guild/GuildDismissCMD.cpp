/*
 * Closes the wait window, requests the city when the guild home is open and no fight is on screen,
 * and only then takes the player out of the guild.
 */
#include "commands/service/cs/guild/GuildDismissCMD.h"

#include "common/LoadGroupVO.h"
#include "enums/EnumEventType.h"
#include "models/GuildModel.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "protocol/guild.pb.h"
#include "tqfw/util/ObjectPool.h"
#include "views/TQViewManager.h"

namespace vexar {

void GuildDismissCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_guildModel);
    injector.inject(m_viewManager);
}

void GuildDismissCMD::execute(const protocol::Channel2U_GuildDismiss&) {
    // Runs before the bInGuild check, so the window also goes for a player outside the guild home.
    m_dispatcher->dispatch(EnumEventType::REMOVE_WAIT);
    if (!m_guildModel->bInGuild) {
        return;
    }
    // NOTE: a fight on screen is not cut short; its end brings the player to the city.
    if (!m_viewManager->fightSwf) {
        auto city = ObjectPool::borrow<LoadGroupVO>();
        // SHOW_CITY travels inside the load request with a null payload; it is not dispatched
        // here.
        city->init("citygroup", platform::DeferredEvent::of(EnumEventType::SHOW_CITY, std::shared_ptr<LoadGroupVO>()));
        m_dispatcher->dispatch(EnumEventType::LOADGROUP, city);
    }
    m_guildModel->quitGuild();
}

} // namespace vexar
