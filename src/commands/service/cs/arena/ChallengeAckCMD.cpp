/*
 * Ends the wait for a challenge and either reports a refusal or starts showing the fight. It
 * relies on the fight model already holding the parsed arena fight, because the answer itself
 * carries only the outcome, the rank and the challenge count.
 */
#include "commands/service/cs/arena/ChallengeAckCMD.h"

#include "common/LoadGroupVO.h"
#include "enums/EnumEventType.h"
#include "enums/EnumFightType.h"
#include "models/ArenaModel.h"
#include "models/FightModel.h"
#include "models/SelfModel.h"
#include "models/vo/FightResultVO.h"
#include "models/vo/PlayerVO.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "platform/log/Log.h"
#include "protocol/arena.pb.h"
#include "tqfw/util/ObjectPool.h"

namespace vexar {
namespace {

// The server counts 20 as fought, as 0.
bool fought(std::int32_t result) {
    return result == 0 || result == 20;
}

} // namespace

void ChallengeAckCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_arenaModel);
    injector.inject(m_selfModel);
    injector.inject(m_fightModel);
}

void ChallengeAckCMD::execute(const protocol::Channel2U_Challenge& answer) {
    m_dispatcher->dispatch(EnumEventType::REMOVE_WAIT);
    // Stands before the result check so that both outcomes store the rank, and the redraw on
    // refusal already finds it.
    m_arenaModel->selfRank = answer.nnewrank();
    if (!fought(answer.nret())) {
        m_dispatcher->dispatch(EnumEventType::UPDATE_CHALLENGEINFO);
        m_dispatcher->dispatch(EnumEventType::ERROR_CODE, answer.nret());
        return;
    }
    if (m_selfModel->playerVO) {
        m_selfModel->playerVO->pkcount = answer.npkcount();
    }
    const auto& result = m_fightModel->fightResult;
    // A result of another fight type is not played as this challenge. The rank and the challenge
    // count stay updated even then.
    if (!result || result->type != EnumFightType::ARENA) {
        platform::logError("ChallengeAckCMD: a challenge without its parsed fight is not shown");
        return;
    }
    auto request = ObjectPool::borrow<LoadGroupVO>();
    // SHOW_FIGHT travels inside the load request instead of being dispatched here, so the fight
    // does not open before its group is loaded.
    request->init(FightModel::FIGHT_GROUP, platform::DeferredEvent(EnumEventType::SHOW_FIGHT));
    m_dispatcher->dispatch(EnumEventType::LOADGROUP, request);
}

} // namespace vexar
