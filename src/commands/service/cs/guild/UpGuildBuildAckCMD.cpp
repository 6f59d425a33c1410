/*
 * Writes the confirmed level straight into the model's building, once the answer is known to
 * concern the own guild.
 */
#include "commands/service/cs/guild/UpGuildBuildAckCMD.h"

#include "commands/service/cs/WaitedAnswerCMDImpl.h"
#include "models/GuildModel.h"
#include "models/vo/GuildBuildVO.h"
#include "models/vo/GuildInfoVO.h"
#include "platform/container/Injector.h"
#include "protocol/guild.pb.h"

namespace vexar {

void UpGuildBuildAckCMD::injectRest(platform::Injector& injector) {
    injector.inject(m_guildModel);
}

void UpGuildBuildAckCMD::answered(const protocol::Channel2U_UpGradeGuildBuild& answer) {
    if (answer.nguilddbid() != m_guildModel->selfGuildInfo()->nguilddbid) {
        return;
    }
    // A type without a building gives null here, and the answer then changes nothing.
    if (const auto building = m_guildModel->build(answer.nbuildtype())) {
        building->level = answer.nbuildlevel();
    }
}

} // namespace vexar
