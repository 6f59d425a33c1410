/*
 * Books an accepted attack in the shared boss war record before announcing it, so listeners to
 * CHALLENGE find the new total, outcome and attack time there.
 */
#include "commands/service/cs/bosswar/AttackBossWarCMD.h"

#include "commands/service/cs/WaitedAnswerCMDImpl.h"
#include "commands/service/cs/bosswar/BossRecords.h"
#include "enums/EnumEventType.h"
#include "models/BossWarModel.h"
#include "models/vo/BossWarVO.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "protocol/bosswar.pb.h"
#include "models/PingModel.h"

namespace vexar {

void AttackBossWarCMD::injectRest(platform::Injector& injector) {
    injector.inject(m_bossWarModel);
    injector.inject(m_pingModel);
}

void AttackBossWarCMD::answered(const protocol::Channel2U_AttackBossWar& answer) {
    auto& record = *m_bossWarModel->bossWarVO;
    record.hurt = BossRecords::wrappedSum(record.hurt, answer.nhurt());
    record.bWin = answer.nret() == 0;
    record.lastattacktime = m_pingModel->serverTime();
    // Carries the damage of this attack alone: with 500 held and 200 dealt, hurt becomes 700 and
    // the event carries 200.
    m_dispatcher->dispatch(EnumEventType::CHALLENGE, answer.nhurt());
}

} // namespace vexar
