// The answer to setting the pioneers ("4507"): done, the server's slots replace the guild's pioneers
// and GUILD_WAR_UPDATE_PIONEERS shows them; refused, the error shows and the slots stay.
#pragma once

#include "services/MessageCommand.h"

#include <memory>

namespace protocol {
class Channel2U_SetPioneers;
}

namespace platform {
class EventDispatcher;
}

namespace vexar {

class GuildWarModel;

class SetPioneersCMD : public MessageCommand<protocol::Channel2U_SetPioneers> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const protocol::Channel2U_SetPioneers& answer) override;

private:
    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<GuildWarModel> m_guildWarModel;
};

} // namespace vexar
