/*
 * Turns the server's boss state into the shared boss-war record: both bosses are rebuilt through
 * BossRecords, the other fields are copied, and the model recomputes the begin time before
 * listeners are told. BossBeAttackCMD then updates the health of the boss stored here, and
 * BossWarEndCMD measures the final damage shares against it.
 */
#include "commands/service/cs/bosswar/BossInfoCMD.h"

#include "commands/service/cs/bosswar/BossRecords.h"
#include "configs/PilotConfig.h"
#include "configs/VexarConfig.h"
#include "enums/EnumEventType.h"
#include "models/BossWarModel.h"
#include "models/vo/BossWarVO.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "protocol/bosswar.pb.h"
#include "models/vo/VexarWithPilotVO.h"

namespace vexar {

void BossInfoCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_bossWarModel);
    injector.inject(m_vexarConfig);
    injector.inject(m_pilotConfig);
}

void BossInfoCMD::execute(const protocol::Channel2U_BossInfo& answer) {
    m_dispatcher->dispatch(EnumEventType::REMOVE_WAIT);
    auto& record = *m_bossWarModel->bossWarVO;
    record.boss = BossRecords::makeBoss(*m_vexarConfig, *m_pilotConfig, answer.norganid(), answer.npilotid(),
                                        answer.nlevel(), answer.ninithp());
    // makeBoss sets only the full health, so the current health is filled in separately.
    record.boss->currHP = answer.nculhp();
    record.bossTitle = answer.ntitle();
    record.killerName = answer.strkillername();
    record.awardprestige = answer.nawardprestige();
    record.awardsilver = answer.nawardsilver();
    record.awardyuli = answer.nawardyueli();
    record.nextboss = BossRecords::makeBoss(*m_vexarConfig, *m_pilotConfig, answer.nnextorganid(),
                                            answer.nnextpilotid(), 0, answer.nnextbosshp());
    record.nnextbossbegintime = answer.nnextbossbegintime();
    // Runs after the next war's time is stored and before the event, so listeners see the
    // recomputed begin time.
    m_bossWarModel->updateBeginTime(true);
    m_dispatcher->dispatch(EnumEventType::UPDATE_WORD_BOSS_INFO);
}

} // namespace vexar
