#include "commands/service/cs/bosswar/BossWarBuyCDCMD.h"

#include "enums/EnumEventType.h"
#include "models/BossWarModel.h"
#include "models/vo/BossWarVO.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "protocol/bosswar.pb.h"

namespace vexar {

void BossWarBuyCDCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_bossWarModel);
}

void BossWarBuyCDCMD::execute(const protocol::Channel2U_BuyCD& answer) {
    m_dispatcher->dispatch(EnumEventType::REMOVE_WAIT);
    if (answer.nret() != 0) {
        m_dispatcher->dispatch(EnumEventType::ERROR_CODE, answer.nret());
        return;
    }
    auto& record = *m_bossWarModel->bossWarVO;
    record.buycdcount = answer.nbuycdcount();
    record.lastattacktime = 0;
    m_dispatcher->dispatch(EnumEventType::BUY_CD);
}

} // namespace vexar
