// The player's war troop was destroyed ("4510", no body): GUILD_WAR_USER_DEAD, on which the war
// map shows the troop full again and counts the revival down.
#pragma once

#include "services/MessageCommand.h"

namespace platform {
class EventDispatcher;
}

namespace vexar {

class GuildWarUserDeadCMD : public MessageCommand<NoBody> {
public:
    void inject(platform::Injector& injector) override;
    void execute() override;

private:
    platform::EventDispatcher* m_dispatcher = nullptr;
};

} // namespace vexar
