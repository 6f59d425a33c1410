/*
 * Puts a newly activated charge on a mech, after ChargeAnswer::read has checked the answer and
 * found the mech. The refresh event follows the change, and the power effect comes last.
 */
#include "commands/service/cs/evolution/ActiveSlotPosCMD.h"

#include "commands/service/cs/WaitedAnswerCMDImpl.h"
#include "commands/service/cs/evolution/ChargeAnswer.h"
#include "enums/EnumEventType.h"
#include "models/SelfModel.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "protocol/evolution.pb.h"

namespace vexar {

void ActiveSlotPosCMD::injectRest(platform::Injector& injector) {
    injector.inject(m_selfModel);
    injector.inject(m_chargeConf);
}

void ActiveSlotPosCMD::answered(const protocol::Channel2U_ActiveSlotPos& answer) {
    // The final true makes read fetch the kind from the charge table, which storeCharge needs to
    // build the new charge.
    const auto checked =
        ChargeAnswer::read(answer, "ActiveSlotPosCMD", *m_selfModel->playerVO, *m_chargeConf, true);
    if (!checked) {
        return;
    }
    const PlayerVO& player = *m_selfModel->playerVO;
    const bool inMainTroop = player.checkVexarInMainTroop(checked->mech->dbID);
    // Taken before storeCharge so that the event carries the old power. The 0 for other mechs is
    // never sent, since the dispatch below has the same condition.
    const std::int32_t powerBefore = inMainTroop ? player.getTroopPower() : 0;
    checked->storeCharge();
    m_dispatcher->dispatch(EnumEventType::UPDATE_VEXARCHARGE);
    if (inMainTroop) {
        m_dispatcher->dispatch(EnumEventType::SHOW_ZHANLIEFFECT, powerBefore);
    }
}

} // namespace vexar
