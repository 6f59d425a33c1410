/*
 * Adds a donation kind to the own member's list for the day, the one EnterGuildAckCMD replaces
 * whole on entry.
 */
#include "commands/service/cs/guild/GuildDevoteCMD.h"

#include "commands/service/cs/WaitedAnswerCMDImpl.h"
#include "enums/EnumEventType.h"
#include "models/GuildModel.h"
#include "models/vo/GuildInfoVO.h"
#include "models/vo/GuildMemberVO.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "platform/log/Log.h"
#include "protocol/guild.pb.h"

#include <algorithm>
#include <string>

namespace vexar {

void GuildDevoteCMD::injectRest(platform::Injector& injector) {
    injector.inject(m_guildModel);
}

void GuildDevoteCMD::answered(const protocol::Channel2U_DevoteGuild& answer) {
    // An answer for another guild must not mark a donation as made in this one.
    if (answer.nguilddbid() != m_guildModel->selfGuildInfo()->nguilddbid) {
        platform::logWarning("GuildDevoteCMD: a donation to the guild " + std::to_string(answer.nguilddbid()) +
                             ", not the own, is ignored");
        return;
    }
    auto& donations = m_guildModel->selfInfo()->arrDevote;
    // Keeps each kind from being added twice: with 1 listed, an answer of 2 gives 1, 2 and an
    // update, while an answer of 1 ends here without one.
    if (std::ranges::find(donations, answer.ndevotetype()) != donations.end()) {
        return;
    }
    donations.push_back(answer.ndevotetype());
    m_dispatcher->dispatch(EnumEventType::UPDATE_GUILDINFO);
}

} // namespace vexar
