/*
 * Sorts a fight reply into refused, unusable or playable, and takes a playable one through
 * prepareFight into the shared fight model. The opponent must already be in that model, where
 * PKEnemyCMD puts it from the preview. Only for the kinds that showsAtOnce accepts does execute go
 * on to load the group and start the replay.
 */
#include "commands/service/cs/battle/FightPlayerAckCMD.h"

#include "commands/fight/FightPrelude.h"
#include "common/LoadGroupVO.h"
#include "enums/EnumEventType.h"
#include "enums/EnumFightType.h"
#include "models/FightModel.h"
#include "models/SelfModel.h"
#include "models/vo/FightResultVO.h"
#include "models/vo/PlayerVO.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "platform/loader/LoaderQueue.h"
#include "platform/log/Log.h"
#include "protocol/fight.pb.h"
#include "tqfw/util/ObjectPool.h"

#include <string>

namespace vexar {

void FightPlayerAckCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_fightModel);
    injector.inject(m_selfModel);
    injector.inject(m_loaders);
}

// An empty optional marks an unknown flag: 4 gives CLIMBFLOOR, while 0 or 5 gives nullopt and
// makes execute drop the reply.
std::optional<std::int32_t> FightPlayerAckCMD::fightType(std::int32_t flag) {
    switch (flag) {
    case ARENA_FLAG:
        return EnumFightType::ARENA;
    case 2:
        return EnumFightType::MINE;
    case 3:
        return EnumFightType::BOSS;
    case 4:
        return EnumFightType::CLIMBFLOOR;
    default:
        return std::nullopt;
    }
}

bool FightPlayerAckCMD::showsAtOnce(std::int32_t type) {
    return type == EnumFightType::MINE || type == EnumFightType::BOSS;
}

void FightPlayerAckCMD::execute(const protocol::Channel2U_FightPlayer& answer) {
    if (answer.nenterret() != 0) {
        m_dispatcher->dispatch(EnumEventType::REMOVE_WAIT);
        m_dispatcher->dispatch(EnumEventType::ERROR_CODE, answer.nenterret());
        return;
    }
    const auto type = fightType(answer.nflag());
    // Tested before prepareFight, which dereferences playerVO, so a dropped reply leaves the
    // windows, groups and fight model as they were.
    if (!type || !m_fightModel->enemyVO || !m_selfModel->playerVO) {
        platform::logError("FightPlayerAckCMD: a fight of kind " + std::to_string(answer.nflag()) +
                           " without its opponent or of no known kind is not shown");
        m_dispatcher->dispatch(EnumEventType::REMOVE_WAIT);
        return;
    }
    prepareFight(answer, *type);
    if (!showsAtOnce(*type)) {
        return;
    }
    m_dispatcher->dispatch(EnumEventType::REMOVE_WAIT);
    auto request = ObjectPool::borrow<LoadGroupVO>();
    request->init(FightModel::FIGHT_GROUP, platform::DeferredEvent(EnumEventType::SHOW_FIGHT));
    m_dispatcher->dispatch(EnumEventType::LOADGROUP, request);
}

void FightPlayerAckCMD::prepareFight(const protocol::Channel2U_FightPlayer& answer, std::int32_t type) {
    FightPrelude::closeCachedWindows(KEPT_WINDOWS);
    FightPrelude::unloadGroups(*m_loaders, UNLOADED_GROUPS);
    // With no stage held, TranscriptAwardCMD::passStage returns early, so no award can mark a
    // stage passed on account of this fight.
    m_fightModel->currBattle.reset();
    m_fightModel->bCanSkip = true;
    auto& player = *m_selfModel->playerVO;
    // Computed anew for each fight, because TranscriptAwardCMD sets the player's power to 0 after
    // a campaign award.
    player.power = player.getTroopPower();
    m_fightModel->fightResult = std::make_shared<FightResultVO>(type);
    m_fightModel->parseFightMsg(answer);
}

} // namespace vexar
