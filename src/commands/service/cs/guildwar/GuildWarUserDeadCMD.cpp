/*
 * Turns a push that carries no data into one event; inject must run before execute, which
 * dereferences the dispatcher pointer.
 */
#include "commands/service/cs/guildwar/GuildWarUserDeadCMD.h"

#include "enums/EnumEventType.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"

namespace vexar {

void GuildWarUserDeadCMD::inject(platform::Injector& injector) { m_dispatcher = &injector.dispatcher(); }

void GuildWarUserDeadCMD::execute() { m_dispatcher->dispatch(EnumEventType::GUILD_WAR_USER_DEAD); }

} // namespace vexar
