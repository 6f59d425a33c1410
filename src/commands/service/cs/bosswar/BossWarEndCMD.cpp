/*
 * Closes the war in the shared boss-war record, then reports it through a fixed series of events.
 * All fields, the ranking and the begin time are stored before the first dispatch, so each
 * listener sees the finished war. The kill award comes from an earlier BossDownAwardCMD and is
 * shown only if one is waiting.
 */
#include "commands/service/cs/bosswar/BossWarEndCMD.h"

#include "commands/service/cs/bosswar/BossRecords.h"
#include "configs/PilotConfig.h"
#include "configs/VexarConfig.h"
#include "enums/EnumEventType.h"
#include "models/BossWarModel.h"
#include "models/vo/BossWarVO.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "protocol/bosswar.pb.h"
#include "global/GlobalString.h"
#include "models/vo/VexarWithPilotVO.h"
#include "uis/common/ViewGiftParam.h"

namespace vexar {

void BossWarEndCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_bossWarModel);
    injector.inject(m_vexarConfig);
    injector.inject(m_pilotConfig);
}

void BossWarEndCMD::execute(const protocol::Channel2U_BossWarEnd& answer) {
    auto& record = *m_bossWarModel->bossWarVO;
    record.bopen = false;
    record.baward = false;
    record.count = answer.ncount();
    record.killerDBID = playerIdOf(answer.nkillerdbid());
    record.killerName = answer.strkillername();
    record.awardprestige = answer.nawardkillerprestige();
    record.awardsilver = answer.nawardkillersilver();
    record.awardyuli = answer.nawardkilleryueli();
    // Only the next boss is replaced; the ended boss stays in the record because the ranking below
    // still needs its full health.
    record.nextboss = BossRecords::makeBoss(*m_vexarConfig, *m_pilotConfig, answer.nnextorganid(),
                                            answer.nnextpilotid(), 0, answer.nnextbosshp());
    // The shares are of the boss that just ended, not of the next one.
    record.vecRank = BossRecords::makeRanks(answer.vranks(), record.boss.get());
    m_bossWarModel->updateBeginTime(true);
    m_dispatcher->dispatch(EnumEventType::WAR_END);
    // The award is taken out of the model before it is dispatched, so it is shown once: a later
    // war end without a new kill award skips the viewer.
    if (auto award = std::move(m_bossWarModel->killAward)) {
        m_bossWarModel->killAward = nullptr;
        m_dispatcher->dispatch(EnumEventType::SHOW_VIEWGIFT,
                               ViewGiftParam::of(std::move(award), TextKey::KILL_BOSS_AWARD));
    }
    m_dispatcher->dispatch(EnumEventType::UPDATE_WORD_BOSS_INFO);
}

} // namespace vexar
