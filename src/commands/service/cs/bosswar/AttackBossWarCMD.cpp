#include "commands/service/cs/bosswar/AttackBossWarCMD.h"

#include "commands/service/cs/bosswar/BossRecords.h"
#include "enums/EnumEventType.h"
#include "models/BossWarModel.h"
#include "models/vo/BossWarVO.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "protocol/bosswar.pb.h"
#include "models/PingModel.h"

namespace vexar {

void AttackBossWarCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_bossWarModel);
    injector.inject(m_pingModel);
}

void AttackBossWarCMD::execute(const protocol::Channel2U_AttackBossWar& answer) {
    m_dispatcher->dispatch(EnumEventType::REMOVE_WAIT);
    if (answer.ncode() != 0) {
        m_dispatcher->dispatch(EnumEventType::ERROR_CODE, answer.ncode());
        return;
    }
    auto& record = *m_bossWarModel->bossWarVO;
    record.hurt = BossRecords::wrappedSum(record.hurt, answer.nhurt());
    record.bWin = answer.nret() == 0;
    record.lastattacktime = m_pingModel->serverTime();
    m_dispatcher->dispatch(EnumEventType::CHALLENGE, answer.nhurt());
}

} // namespace vexar
