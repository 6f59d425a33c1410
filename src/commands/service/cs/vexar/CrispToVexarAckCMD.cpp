/*
 * Handles a successful fragment composition: the fragment's row is looked up in the configuration,
 * and the mech it leads to gives its name to a success alert. The lookup needs m_crispConf, which
 * injectRest fills, while m_dispatcher comes from the base class.
 */
#include "commands/service/cs/vexar/CrispToVexarAckCMD.h"

#include "commands/service/cs/WaitedAnswerCMDImpl.h"
#include "common/MessageVO.h"
#include "configs/CrispConfig.h"
#include "enums/EnumEventType.h"
#include "global/GlobalString.h"
#include "models/vo/CrispVO.h"
#include "models/vo/VexarBaseVO.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "protocol/vexar.pb.h"
#include "tqfw/util/ObjectPool.h"

namespace vexar {

void CrispToVexarAckCMD::injectRest(platform::Injector& injector) {
    injector.inject(m_crispConf);
}

// A fragment the table lacks names no mech: the success text then names none.
void CrispToVexarAckCMD::answered(const protocol::Channel2U_CrispToVexar& answer) {
    const auto crisp = m_crispConf->getCrispByID(static_cast<std::uint32_t>(answer.ncrispid()));
    // A row can also be present with no mech linked, so both are tested before the name is read.
    const std::string name = crisp && crisp->vexar ? crisp->vexar->name : std::string();
    auto alert = ObjectPool::borrow<MessageVO>();
    alert->init(GlobalString::generateString(GlobalString::ASSEMBLE_SUCC, name));
    m_dispatcher->dispatch(EnumEventType::SHOW_ALERT, alert);
}

} // namespace vexar
