/*
 * Completes the held fight result with a campaign award, announces it, and then has passStage
 * update the stage in the campaign model. The result is filled before UPDATE_FIGHTRESULT goes out,
 * because that event hands the same object to its listeners.
 */
#include "commands/service/cs/battle/TranscriptAwardCMD.h"

#include "enums/EnumBattleState.h"
#include "enums/EnumEventType.h"
#include "models/BattleModel.h"
#include "models/FightModel.h"
#include "models/SelfModel.h"
#include "models/vo/BattleVO.h"
#include "models/vo/FightResultVO.h"
#include "models/vo/PlayerVO.h"
#include "platform/container/Injector.h"
#include "platform/display/MovieClip.h"
#include "platform/events/EventDispatcher.h"
#include "protocol/battle.pb.h"

#include <algorithm>

namespace vexar {

void TranscriptAwardCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_fightModel);
    injector.inject(m_selfModel);
    injector.inject(m_battleModel);
    m_entries.inject(injector);
    injector.inject("mc_arrow", m_arrow);
}

void TranscriptAwardCMD::execute(const protocol::Channel2U_BattleAward& award) {
    // Comes before the result check, so the arrow also goes when no result is held.
    if (m_arrow) {
        m_arrow->removeFromParent();
    }
    const auto& result = m_fightModel->fightResult;
    if (!result) {
        return;
    }
    result->exp = award.naddexp();
    result->yueli = award.naddyueli();
    result->rank = award.ncomment();
    result->silver = award.naddsilver();
    // FightPlayerAckCMD computes the player's power again when it prepares its next fight.
    if (m_fightModel->enemyVO) {
        m_fightModel->enemyVO->power = 0;
    }
    if (m_selfModel->playerVO) {
        m_selfModel->playerVO->power = 0;
    }
    result->vecAward = m_entries.entries(award.vfallitems(), AWARD_RANGES);
    m_dispatcher->dispatch(EnumEventType::UPDATE_FIGHTRESULT, result);
    passStage(award);
}

void TranscriptAwardCMD::passStage(const protocol::Channel2U_BattleAward& award) {
    const auto& current = m_fightModel->currBattle;
    // The sign is tested before the cast, since -1 would turn into 4294967295 and be compared as
    // if it were a real id.
    if (!current || award.nbattleid() < 0 || static_cast<std::uint32_t>(award.nbattleid()) != current->id) {
        return;
    }
    const auto stage = m_battleModel->getBattleInfoByID(current->id);
    if (!stage) {
        return;
    }
    stage->state = EnumBattleState::battlestate_pass;
    // A replay never lowers the stars: 3 held and 2 earned stays 3, while 1 held and 2 earned
    // becomes 2.
    stage->comment = std::max(stage->comment, award.ncomment());
    m_battleModel->getBattleFamily(true);
    m_dispatcher->dispatch(EnumEventType::UPDATE_BATTLE);
}

} // namespace vexar
