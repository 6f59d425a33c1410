/*
 * Applies an automatic strengthening run to the held piece and shows its course. The method
 * answered reads the old troop power and the old level first, then stores the new level and
 * dispatches the events; steps rebuilds the single presses from the list of gains. Both old values
 * are lost once the level is written, so that order must stay.
 */
#include "commands/service/cs/equip/AutoStrongCMD.h"

#include "commands/service/cs/WaitedAnswerCMDImpl.h"
#include "commands/service/cs/equip/EquipRecords.h"
#include "configs/StrongConfig.h"
#include "enums/EnumEventType.h"
#include "models/SelfModel.h"
#include "models/vo/AutoStrongVO.h"
#include "models/vo/EquipVO.h"
#include "models/vo/PlayerVO.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "platform/num/Number.h"
#include "protocol/equip.pb.h"
#include "uis/equip/EquipTexts.h"

#include <string>

namespace vexar {

void AutoStrongCMD::injectRest(platform::Injector& injector) {
    injector.inject(m_selfModel);
    injector.inject(m_strongConf);
}

// Each row begins at the level where the one before ended. From level 10 with gains of 1 and 2,
// row 1 goes from 10 to 11 and row 2 from 11 to 13; without gains there are no rows.
std::vector<AutoStrongVO> AutoStrongCMD::steps(const EquipVO& piece, std::int32_t from,
                                               const std::vector<std::int32_t>& gains, const StrongConfig& prices) {
    std::vector<AutoStrongVO> rows;
    std::int32_t running = from;
    for (const std::int32_t gain : gains) {
        AutoStrongVO row;
        row.count = static_cast<std::int32_t>(rows.size()) + 1;
        row.lastLevel = running;
        row.lastPower = EquipTexts::attrValue(piece, running);
        // Priced before the gain is added, while running is still the level the press started
        // from.
        row.silver = platform::num::toInt32(prices.getCostSilver(running, piece.type, piece.quality));
        // The server's gains are added as the game adds whole numbers: wrapped to 32 bits.
        running = platform::num::toInt32(static_cast<double>(running) + gain);
        row.level = running;
        row.power = EquipTexts::attrValue(piece, running);
        rows.push_back(row);
    }
    return rows;
}

void AutoStrongCMD::answered(const protocol::Channel2U_AutoStrongComponent& answer) {
    const PlayerVO& player = *m_selfModel->playerVO;
    const auto piece = answeredPiece(player, answer.ncomponentdbid(), "auto-strengthen");
    if (!piece) {
        return;
    }
    m_dispatcher->dispatch(EnumEventType::NEXT_GUIDE, false);
    const std::int32_t powerBefore = player.getTroopPower();
    // The effect gets the levels gained, so 5 to 9 gives 4. It is worked out before the piece's
    // level is overwritten, and in double, so the subtraction itself cannot overflow.
    m_dispatcher->dispatch(EnumEventType::EFFECT_STRONG,
                          platform::num::toInt32(static_cast<double>(answer.nstronglevel()) - piece->level));
    const std::int32_t from = piece->level;
    piece->level = answer.nstronglevel();
    m_dispatcher->dispatch(EnumEventType::UPDATE_EQUIP, piece);
    const std::vector<std::int32_t> gains(answer.vstrongs().begin(), answer.vstrongs().end());
    // The starting level is passed separately because the piece already holds the final one.
    m_dispatcher->dispatch(EnumEventType::SHOW_AUTOSTRONG, steps(*piece, from, gains, *m_strongConf));
    if (wornInMainTroop(player, *piece)) {
        m_dispatcher->dispatch(EnumEventType::SHOW_ZHANLIEFFECT, powerBefore);
    }
}

} // namespace vexar
