/*
 * Counts a granted casino bet on the shared player, then announces the gold won; the base class
 * has already closed the wait window and filtered out refusals.
 */
#include "commands/service/cs/activity/BetCasinoCMD.h"

#include "commands/service/cs/WaitedAnswerCMDImpl.h"
#include "enums/EnumEventType.h"
#include "models/SelfModel.h"
#include "models/vo/PlayerVO.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "platform/num/Number.h"
#include "protocol/activity.pb.h"

namespace vexar {

void BetCasinoCMD::injectRest(platform::Injector& injector) {
    injector.inject(m_selfModel);
}

void BetCasinoCMD::answered(const protocol::Channel2U_BetCasino& answer) {
    PlayerVO& player = *m_selfModel->playerVO;
    // Adding 1.0 makes the sum a double, so the addition itself cannot overflow an integer.
    player.ncasinocount = platform::num::toInt32(player.ncasinocount + 1.0);
    m_dispatcher->dispatch(EnumEventType::BET_CASINO, answer.naddgold());
}

} // namespace vexar
