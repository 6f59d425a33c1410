/*
 * Replaces the main troop with the one the server confirms. The answer is the full troop, not a
 * difference, so the slots are emptied and filled anew. The pair list is then sorted and the
 * redraw events go out, so listeners see the finished troop. An answer for another troop changes
 * no slots and only raises the power effect.
 */
#include "commands/service/cs/formation/TroopConfigAckCMD.h"

#include "commands/service/cs/WaitedAnswerCMDImpl.h"
#include "commands/service/cs/formation/TroopSlots.h"
#include "enums/EnumEventType.h"
#include "enums/EnumTroopID.h"
#include "models/FightModel.h"
#include "models/SelfModel.h"
#include "models/vo/PlayerVO.h"
#include "models/vo/VexarWithPilotVO.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "platform/loader/LoaderQueue.h"
#include "platform/log/Log.h"
#include "platform/num/Number.h"
#include "protocol/formation.pb.h"

#include <string>

namespace vexar {

void TroopConfigAckCMD::injectRest(platform::Injector& injector) {
    injector.inject(m_selfModel);
    injector.inject(m_loaders);
}

void TroopConfigAckCMD::answered(const protocol::Channel2U_TroopVexar& answer) {
    // Measured before the rebuild, as the old slots are gone afterwards.
    const std::int32_t powerBefore = m_selfModel->playerVO->getTroopPower();
    if (answer.ntroopid() == EnumTroopID::troopid_main) {
        const bool helpTroopChanged = rebuildMainTroop(answer);
        m_selfModel->orderVexarByPower();
        m_dispatcher->dispatch(EnumEventType::UPDATE_FORMATION);
        if (helpTroopChanged) {
            m_dispatcher->dispatch(EnumEventType::UPDATE_FORMATION_HELP);
        }
        m_dispatcher->dispatch(EnumEventType::NEXT_GUIDE, false);
        // The group may not exist, in which case there is nothing to unload.
        if (const auto group = m_loaders->group(FightModel::SHARED_GROUP)) {
            group->unload();
        }
    }
    m_dispatcher->dispatch(EnumEventType::SHOW_ZHANLIEFFECT, powerBefore);
}

bool TroopConfigAckCMD::rebuildMainTroop(const protocol::Channel2U_TroopVexar& answer) {
    PlayerVO& player = *m_selfModel->playerVO;
    bool helpTroopChanged = false;
    for (auto& slot : player.troopVec1) {
        if (slot) {
            // The pair lives on in the player's list after the slot lets go of it, so its position
            // and troop are cleared first; otherwise a pair left out of the new troop would still
            // claim a place.
            slot->pos = 0;
            slot->troopID = EnumTroopID::troopid_none;
        }
        slot.reset();
    }
    const auto& ids = answer.vvexarid();
    // Entry 0 is not read. Entries 0, 42, 0, 17 put pair 42 on position 1, index 0 of troopVec1,
    // and pair 17 on position 3, index 2; position 2 stays empty.
    for (int k = 1; k < ids.size(); ++k) {
        if (k > static_cast<int>(PlayerVO::MAIN_TROOP_SIZE)) {
            platform::logWarning("TroopConfigAckCMD: position " + std::to_string(k) +
                                 " is outside the main troop; skipped");
            continue;
        }
        if (ids[k] == 0) {
            continue;
        }
        const auto pair = player.getVexarWithPilotByDBID(platform::num::toUint32(ids[k]));
        if (!pair) {
            platform::logWarning("TroopConfigAckCMD: no pair " + std::to_string(ids[k]) + " for position " +
                                 std::to_string(k) + "; the position stays empty");
            continue;
        }
        // A pair has a single pos, so standing in two slots would make one of them disagree with
        // it. This works because the slots were all emptied above and hold only pairs placed in
        // this pass.
        if (troopslots::holds(player.troopVec1, *pair)) {
            platform::logWarning("TroopConfigAckCMD: pair " + std::to_string(ids[k]) + " named again for position " +
                                 std::to_string(k) + "; the position stays empty");
            continue;
        }
        // vacate stands on the left of the or, so it runs for each pair even when the flag is
        // already true. Swapped round, a second pair coming from the help troop would keep its
        // help slot.
        helpTroopChanged = troopslots::vacate(player.troopVec3, *pair) || helpTroopChanged;
        pair->pos = k;
        pair->troopID = EnumTroopID::troopid_main;
        player.troopVec1[static_cast<std::size_t>(k - 1)] = pair;
    }
    return helpTroopChanged;
}

} // namespace vexar
