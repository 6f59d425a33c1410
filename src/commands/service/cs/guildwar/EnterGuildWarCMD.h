// The answer to entering the war ("4332"): done, the inspire bonus, the war stage and the end of the
// pioneer duels are kept (the war room that follows opens the next screen); refused, the error
// shows and the stored state stays.
#pragma once

#include "services/MessageCommand.h"

#include <memory>

namespace protocol {
class Channel2U_EnterGuildWar;
}

namespace platform {
class EventDispatcher;
}

namespace vexar {

class GuildWarModel;

class EnterGuildWarCMD : public MessageCommand<protocol::Channel2U_EnterGuildWar> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const protocol::Channel2U_EnterGuildWar& answer) override;

private:
    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<GuildWarModel> m_guildWarModel;
};

} // namespace vexar
