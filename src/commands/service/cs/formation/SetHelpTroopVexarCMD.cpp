/*
 * Applies one confirmed help position to PlayerVO, keeping each slot in step with the troopID and
 * pos stored in the pair. The old occupant is released first, then the new pair is taken out of
 * its former slot, and only then is the position filled. Events follow once both troops are
 * settled.
 */
#include "commands/service/cs/formation/SetHelpTroopVexarCMD.h"

#include "commands/service/cs/WaitedAnswerCMDImpl.h"
#include "commands/service/cs/formation/TroopSlots.h"
#include "enums/EnumEventType.h"
#include "enums/EnumTroopID.h"
#include "models/SelfModel.h"
#include "models/vo/PlayerVO.h"
#include "models/vo/VexarWithPilotVO.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "platform/log/Log.h"
#include "platform/num/Number.h"
#include "protocol/formation.pb.h"

#include <string>

namespace vexar {
namespace {

void leaveTroop(VexarWithPilotVO& pair) {
    pair.troopID = EnumTroopID::troopid_none;
    pair.pos = 0;
}

} // namespace

void SetHelpTroopVexarCMD::injectRest(platform::Injector& injector) {
    injector.inject(m_selfModel);
}

void SetHelpTroopVexarCMD::answered(const protocol::Channel2U_SetHelpTroopVexar& answer) {
    PlayerVO& player = *m_selfModel->playerVO;
    if (answer.npos() < 1 || answer.npos() > static_cast<std::int32_t>(PlayerVO::HELP_TROOP_SIZE)) {
        platform::logWarning("SetHelpTroopVexarCMD: help position " + std::to_string(answer.npos()) +
                             " does not exist; the answer is skipped");
        return;
    }
    // Taken before any slot changes, so the effect can compare it with the new power.
    const std::int32_t powerBefore = player.getTroopPower();
    // Positions count from 1 and the array from 0: position 3 is index 2. The reference lets the
    // later assignment fill the slot directly.
    auto& place = player.troopVec3[static_cast<std::size_t>(answer.npos() - 1)];
    if (place) {
        // The pair stays in the pair list, so its own fields must be cleared too. If the same pair
        // is being set again, it now counts as in no troop and both vacate steps below are passed
        // over.
        leaveTroop(*place);
        place.reset();
    }
    const auto pair = answer.nvexardbid() != 0
                          ? player.getVexarWithPilotByDBID(platform::num::toUint32(answer.nvexardbid()))
                          : nullptr;
    bool mainTroopChanged = false;
    if (pair) {
        // The old troopID decides which troop to vacate, so it is read before being overwritten
        // below. A pair moving from help position 2 to 5 gives up 2 first and never stands in
        // both.
        mainTroopChanged = pair->troopID == EnumTroopID::troopid_main && troopslots::vacate(player.troopVec1, *pair);
        if (pair->troopID == EnumTroopID::troopid_help) {
            troopslots::vacate(player.troopVec3, *pair);
        }
        pair->troopID = EnumTroopID::troopid_help;
        pair->pos = answer.npos();
    }
    // A null pair, from id 0 or a lookup that found nothing, leaves the position empty.
    place = pair;
    if (mainTroopChanged) {
        m_dispatcher->dispatch(EnumEventType::UPDATE_FORMATION);
    }
    m_dispatcher->dispatch(EnumEventType::UPDATE_FORMATION_HELP);
    m_dispatcher->dispatch(EnumEventType::SHOW_ZHANLIEFFECT, powerBefore);
}

} // namespace vexar
