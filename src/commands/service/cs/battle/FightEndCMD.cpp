/*
 * Reports the end of a fight's show to the server and then, if the held result is of an arena
 * fight, sets the player's next arena time on the client.
 */
#include "commands/service/cs/battle/FightEndCMD.h"

#include "enums/EnumFightType.h"
#include "models/FightModel.h"
#include "models/PingModel.h"
#include "models/SelfModel.h"
#include "models/vo/FightResultVO.h"
#include "models/vo/PlayerVO.h"
#include "platform/container/Injector.h"
#include "platform/num/Number.h"
#include "services/SocketService.h"
#include "services/ids/FightIds.h"

#include <cmath>

namespace vexar {

void FightEndCMD::inject(platform::Injector& injector) {
    injector.inject(m_socketServ);
    injector.inject(m_fightModel);
    injector.inject(m_selfModel);
    injector.inject(m_pingModel);
}

void FightEndCMD::execute() {
    // Sent for any kind of fight, even with no result held; the checks below gate only the arena
    // time.
    m_socketServ->send(EnumProto::U2CHANEL_NMID_ShowFightOver);
    const auto& result = m_fightModel->fightResult;
    if (result && result->type == EnumFightType::ARENA && m_selfModel->playerVO) {
        // The sum is floored to whole seconds: a server clock of 1000.7 gives 1600.
        m_selfModel->playerVO->pktime =
            platform::num::toUint32(std::floor(m_pingModel->serverTime() + ARENA_COOLDOWN_SECONDS));
    }
}

} // namespace vexar
