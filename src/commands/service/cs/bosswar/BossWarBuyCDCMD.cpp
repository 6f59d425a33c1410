/*
 * Records a successful purchase that ends the relive wait. The dispatcher is inherited from the
 * base command, so only the model is injected here.
 */
#include "commands/service/cs/bosswar/BossWarBuyCDCMD.h"

#include "commands/service/cs/WaitedAnswerCMDImpl.h"
#include "enums/EnumEventType.h"
#include "models/BossWarModel.h"
#include "models/vo/BossWarVO.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "protocol/bosswar.pb.h"

namespace vexar {

void BossWarBuyCDCMD::injectRest(platform::Injector& injector) {
    injector.inject(m_bossWarModel);
}

void BossWarBuyCDCMD::answered(const protocol::Channel2U_BuyCD& answer) {
    auto& record = *m_bossWarModel->bossWarVO;
    record.buycdcount = answer.nbuycdcount();
    // Must be cleared before BUY_CD goes out, or listeners would still read the old attack time.
    record.lastattacktime = 0;
    m_dispatcher->dispatch(EnumEventType::BUY_CD);
}

} // namespace vexar
