// The war has begun ("4338", no body): GUILD_WAR_START is raised; no window of the war reacts to
// it yet.
#pragma once

#include "services/MessageCommand.h"

namespace platform {
class EventDispatcher;
}

namespace vexar {

class GuildWarStartCMD : public MessageCommand<NoBody> {
public:
    void inject(platform::Injector& injector) override;
    void execute() override;

private:
    platform::EventDispatcher* m_dispatcher = nullptr;
};

} // namespace vexar
