// The guild push ("4310", Channel2U_UpdateGuildInfo): the own guild's record whole, whatever guild
// it names, then UPDATE_GUILDINFO.
#pragma once

#include "services/MessageCommand.h"

#include <cstdint>
#include <memory>

namespace protocol {
class Channel2U_UpdateGuildInfo;
}

namespace platform {
class EventDispatcher;
}

namespace vexar {

class GuildModel;

class UpdateGuildInfoCMD : public MessageCommand<protocol::Channel2U_UpdateGuildInfo> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const protocol::Channel2U_UpdateGuildInfo& answer) override;

private:
    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<GuildModel> m_guildModel;
};

} // namespace vexar
