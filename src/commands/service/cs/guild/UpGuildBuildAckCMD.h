// The answer to raising a building ("4309", Channel2U_UpGradeGuildBuild): for the own guild the
// slot's new level, without an update event (the building push that follows refreshes the
// windows). A refusal shows its error text.
#pragma once

#include "services/MessageCommand.h"

#include <cstdint>
#include <memory>

namespace protocol {
class Channel2U_UpGradeGuildBuild;
}

namespace platform {
class EventDispatcher;
}

namespace vexar {

class GuildModel;

class UpGuildBuildAckCMD : public MessageCommand<protocol::Channel2U_UpGradeGuildBuild> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const protocol::Channel2U_UpGradeGuildBuild& answer) override;

private:
    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<GuildModel> m_guildModel;
};

} // namespace vexar
