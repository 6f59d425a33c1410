/*
 * Applies a strengthen answer to the piece the player holds, then tells the windows by events. The
 * values from before the change are captured first, because the effect events need them after the
 * piece has its new level.
 */
#include "commands/service/cs/equip/StrongComponentCMD.h"

#include "commands/service/cs/WaitedAnswerCMDImpl.h"
#include "commands/service/cs/equip/EquipRecords.h"
#include "enums/EnumEventType.h"
#include "models/SelfModel.h"
#include "models/vo/EquipVO.h"
#include "models/vo/PlayerVO.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "protocol/equip.pb.h"

namespace vexar {

void StrongComponentCMD::injectRest(platform::Injector& injector) {
    injector.inject(m_selfModel);
}

void StrongComponentCMD::answered(const protocol::Channel2U_StrongComponent& answer) {
    const PlayerVO& player = *m_selfModel->playerVO;
    const auto piece = answeredPiece(player, answer.ncomponentdbid(), "strengthen");
    if (!piece) {
        return;
    }
    // Both values must be read before the level is overwritten. A piece going from level 4 to 5
    // gives a gain of 1; computed after the assignment, the gain would be 0.
    const std::int32_t powerBefore = player.getTroopPower();
    const std::int32_t gained = answer.nstronglevel() - piece->level;
    piece->level = answer.nstronglevel();
    m_dispatcher->dispatch(EnumEventType::UPDATE_EQUIP, piece);
    m_dispatcher->dispatch(answer.ncrite() > 1 ? EnumEventType::EFFECT_STRONG_CRIT : EnumEventType::EFFECT_STRONG, gained);
    if (wornInMainTroop(player, *piece)) {
        m_dispatcher->dispatch(EnumEventType::SHOW_ZHANLIEFFECT, powerBefore);
    }
}

} // namespace vexar
