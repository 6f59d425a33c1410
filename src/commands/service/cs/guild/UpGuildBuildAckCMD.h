// The answer to raising a building ("4309", Channel2U_UpGradeGuildBuild): for the own guild the
// slot's new level, without an update event (the building push that follows refreshes the
// windows). A refusal shows its error text.
#pragma once

#include "commands/service/cs/WaitedAnswerCMD.h"

#include <cstdint>
#include <memory>

namespace protocol {
class Channel2U_UpGradeGuildBuild;
}

namespace vexar {

class GuildModel;

class UpGuildBuildAckCMD : public WaitedAnswerCMD<protocol::Channel2U_UpGradeGuildBuild> {
private:
    void injectRest(platform::Injector& injector) override;
    void answered(const protocol::Channel2U_UpGradeGuildBuild& answer) override;

    std::shared_ptr<GuildModel> m_guildModel;
};

} // namespace vexar
