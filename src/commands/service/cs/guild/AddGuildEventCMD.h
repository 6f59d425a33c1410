// A new guild event ("4319", Channel2U_AddGuildEvent): at the front of a loaded log, where bound
// lists show it at once; dropped while no log is loaded.
#pragma once

#include "services/MessageCommand.h"

#include <cstdint>
#include <memory>

namespace protocol {
class Channel2U_AddGuildEvent;
}

namespace vexar {

class GuildModel;

class AddGuildEventCMD : public MessageCommand<protocol::Channel2U_AddGuildEvent> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const protocol::Channel2U_AddGuildEvent& answer) override;

private:
    std::shared_ptr<GuildModel> m_guildModel;
};

} // namespace vexar
