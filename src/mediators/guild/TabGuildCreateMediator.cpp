/*
 * Founds a guild from the name typed in the tab. Both pay buttons lead through the shared gate to
 * create, which checks the name, opens the wait window, raises the request's event and then sends
 * the message. The gate must be listening before the first tap, which onInject sees to.
 */
#include "mediators/guild/TabGuildCreateMediator.h"

#include "configs/CostConfig.h"
#include "configs/WordFilterConfig.h"
#include "enums/EnumEventType.h"
#include "global/GlobalConfig.h"
#include "global/GlobalString.h"
#include "mediators/guild/GuildNameRule.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "protocol/guild.pb.h"
#include "services/SocketService.h"
#include "services/ids/GuildIds.h"

namespace vexar {

TabGuildCreateMediator::TabGuildCreateMediator()
    : m_gate("TabGuildCreateMediator", {EnumProto::U2CHANEL_NMID_CreateGuild.name()}) {
    onClick(TabGuildCreate::CLICK_GOLD, m_gate.guarded([this](const std::string& name) { create(name); }));
    // Gold and silver run the same code, and the message carries the name alone, without the
    // currency.
    onClick(TabGuildCreate::CLICK_SILVER, m_gate.guarded([this](const std::string& name) { create(name); }));
}

void TabGuildCreateMediator::onInject(platform::Injector& injector) {
    injector.inject(m_costConfig);
    injector.inject(m_wordFilter);
    injector.inject(m_socketServ);
    m_gate.listen(injector);
}

void TabGuildCreateMediator::onRegister() { view()->setCost(m_costConfig->getCostByID("CREATE_GUILD")); }

void TabGuildCreateMediator::create(const std::string& name) {
    // The word filter is asked only about names that passed the language rule.
    const bool legal = GuildNameRule::allowed(name, GlobalConfig::g_language) && m_wordFilter->check(name);
    // A refused name returns before any event is raised, so neither the wait window nor the gate
    // is set off.
    if (!check(legal, GlobalString::ILLEGAL_WORD)) {
        return;
    }
    m_dispatcher->dispatch(EnumEventType::SHOW_WAIT);
    // NOTE: the tab sends the founding itself; the request's event is raised only so that the
    // gate holds the button until the answer, and no command runs on it.
    m_dispatcher->dispatch(EnumProto::U2CHANEL_NMID_CreateGuild);
    protocol::U2Channel_CreateGuild message;
    message.set_strname(name);
    m_socketServ->send(EnumProto::U2CHANEL_NMID_CreateGuild, message);
}

} // namespace vexar
