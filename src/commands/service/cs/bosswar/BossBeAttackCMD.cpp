/*
 * Applies a pushed hit to the shared boss-war record and then announces its damage. The record is
 * written first, so BE_ATTACK listeners already find the new health and hitter in it.
 */
#include "commands/service/cs/bosswar/BossBeAttackCMD.h"

#include "enums/EnumEventType.h"
#include "models/BossWarModel.h"
#include "models/vo/BossWarVO.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "protocol/bosswar.pb.h"
#include "models/vo/VexarWithPilotVO.h"

namespace vexar {

void BossBeAttackCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_bossWarModel);
}

void BossBeAttackCMD::execute(const protocol::Channel2U_BossBeAttack& answer) {
    auto& record = *m_bossWarModel->bossWarVO;
    // A boss made here gets only its current health; BossInfoCMD replaces the whole object when
    // the boss state arrives.
    if (!record.boss) {
        record.boss = std::make_shared<VexarWithPilotVO>();
    }
    record.boss->currHP = answer.nculhp();
    record.assailant = answer.strname();
    record.assailantHurt = answer.nhurt();
    m_dispatcher->dispatch(EnumEventType::BE_ATTACK, answer.nhurt());
}

} // namespace vexar
