/*
 * Raises the level of a charge that a mech already holds, once ChargeAnswer::read has accepted the
 * answer, then raises the refresh and power events.
 */
#include "commands/service/cs/evolution/LevelUpSlotCMD.h"

#include "commands/service/cs/WaitedAnswerCMDImpl.h"
#include "commands/service/cs/evolution/ChargeAnswer.h"
#include "enums/EnumEventType.h"
#include "models/SelfModel.h"
#include "models/vo/ChargeQualityVO.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "protocol/evolution.pb.h"

namespace vexar {

void LevelUpSlotCMD::injectRest(platform::Injector& injector) {
    injector.inject(m_selfModel);
    injector.inject(m_chargeConf);
}

void LevelUpSlotCMD::answered(const protocol::Channel2U_LevelUpSlot& answer) {
    // With false, read checks the level against the charge already at the position and leaves kind
    // null, so storeCharge cannot be used here.
    const auto checked =
        ChargeAnswer::read(answer, "LevelUpSlotCMD", *m_selfModel->playerVO, *m_chargeConf, false);
    if (!checked) {
        return;
    }
    const PlayerVO& player = *m_selfModel->playerVO;
    const bool inMainTroop = player.checkVexarInMainTroop(checked->mech->dbID);
    const std::int32_t powerBefore = inMainTroop ? player.getTroopPower() : 0;
    // The level changes in place and the charge keeps its kind. The lookup by position adds no
    // empty entry, because read has refused positions that hold no charge.
    checked->mech->dictCharge[checked->pos]->level = checked->level;
    m_dispatcher->dispatch(EnumEventType::UPGRADE_VEXARCHARGE);
    if (inMainTroop) {
        m_dispatcher->dispatch(EnumEventType::SHOW_ZHANLIEFFECT, powerBefore);
    }
}

} // namespace vexar
