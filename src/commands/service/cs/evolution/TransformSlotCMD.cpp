/*
 * Hands the answer, the player and the charge table to ChargeAnswer::read and stores the charge
 * only if that yields a result. The refresh is raised after the store, so its listeners find the
 * new charge in place.
 */
#include "commands/service/cs/evolution/TransformSlotCMD.h"

#include "commands/service/cs/WaitedAnswerCMDImpl.h"
#include "commands/service/cs/evolution/ChargeAnswer.h"
#include "enums/EnumEventType.h"
#include "models/SelfModel.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "protocol/evolution.pb.h"

namespace vexar {

void TransformSlotCMD::injectRest(platform::Injector& injector) {
    injector.inject(m_selfModel);
    injector.inject(m_chargeConf);
}

void TransformSlotCMD::answered(const protocol::Channel2U_TransformSlot& answer) {
    const auto checked =
        ChargeAnswer::read(answer, "TransformSlotCMD", *m_selfModel->playerVO, *m_chargeConf, true);
    // Without a result nothing is stored and no refresh is raised.
    if (!checked) {
        return;
    }
    checked->storeCharge();
    m_dispatcher->dispatch(EnumEventType::UPDATE_VEXARCHARGE);
}

} // namespace vexar
