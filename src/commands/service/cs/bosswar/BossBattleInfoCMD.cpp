/*
 * Overwrites the shared boss war record with the server's state of the war, builds the next boss
 * and the ranking from the answer, and raises UPDATE_BATTLE_INFO once everything is in place.
 */
#include "commands/service/cs/bosswar/BossBattleInfoCMD.h"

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

void BossBattleInfoCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_bossWarModel);
    injector.inject(m_vexarConfig);
    injector.inject(m_pilotConfig);
}

void BossBattleInfoCMD::execute(const protocol::Channel2U_BossBattleInfo& answer) {
    auto& record = *m_bossWarModel->bossWarVO;
    // The boss is created only once and kept for later answers; it must exist before its maxHP is
    // written and before the ranks are built from it.
    if (!record.boss) {
        record.boss = std::make_shared<VexarWithPilotVO>();
    }
    record.bopen = answer.bopen() != 0;
    record.baward = answer.bawarded() != 0;
    record.killerDBID = playerIdOf(answer.nkillerdbid());
    record.killerName = answer.strkillername();
    record.boss->maxHP = answer.nbossinithp();
    record.count = answer.ncount();
    // Set and not added: the server's total replaces the sum that AttackBossWarCMD keeps between
    // these answers.
    record.hurt = answer.nmyhurt();
    record.nextboss = BossRecords::makeBoss(*m_vexarConfig, *m_pilotConfig, answer.nnextorganid(),
                                            answer.nnextpilotid(), 0, answer.nnextbosshp());
    // The boss passed in already holds the maxHP of this answer.
    record.vecRank = BossRecords::makeRanks(answer.vranks(), record.boss.get());
    m_dispatcher->dispatch(EnumEventType::UPDATE_BATTLE_INFO);
}

} // namespace vexar
