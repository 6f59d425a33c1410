/*
 * Applies an accepted energy purchase to the player record, with the toast first and the refresh
 * event last.
 */
#include "commands/service/cs/battle/BuyEnergyCMD.h"

#include "commands/service/cs/WaitedAnswerCMDImpl.h"
#include "common/MessageVO.h"
#include "enums/EnumEventType.h"
#include "global/GlobalString.h"
#include "models/SelfModel.h"
#include "models/vo/PlayerVO.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "protocol/battle.pb.h"
#include "tqfw/util/ObjectPool.h"

#include <string>

namespace vexar {

void BuyEnergyCMD::injectRest(platform::Injector& injector) {
    injector.inject(m_selfModel);
}

void BuyEnergyCMD::answered(const protocol::Channel2U_BuyEnergy& answer) {
    const auto& player = m_selfModel->playerVO;
    auto toast = ObjectPool::borrow<MessageVO>();
    // The answer carries the new total, so the gain must be worked out before currHP is
    // overwritten: 150 against 30 shows +120. The subtraction is done in 64 bits so that it cannot
    // overflow.
    toast->init(GlobalString::ENERGY + "+" + std::to_string(std::int64_t{answer.nenergy()} - player->currHP));
    m_dispatcher->dispatch(EnumEventType::SHOW_ALERT, toast);
    player->currHP = answer.nenergy();
    ++player->nbuyenergycount;
    m_dispatcher->dispatch(EnumEventType::UPDATE_SELFINFO, player);
}

} // namespace vexar
