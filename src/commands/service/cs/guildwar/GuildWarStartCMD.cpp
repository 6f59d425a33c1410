/*
 * Turns a push that carries no data into one event; inject must run before execute, which
 * dereferences the dispatcher pointer.
 */
#include "commands/service/cs/guildwar/GuildWarStartCMD.h"

#include "enums/EnumEventType.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"

namespace vexar {

void GuildWarStartCMD::inject(platform::Injector& injector) { m_dispatcher = &injector.dispatcher(); }

void GuildWarStartCMD::execute() { m_dispatcher->dispatch(EnumEventType::GUILD_WAR_START); }

} // namespace vexar
