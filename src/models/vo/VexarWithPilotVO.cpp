/*
 * Builds a slot record from its server message, resolving the mech and pilot ids against the
 * player's own lists, and resets one for reuse. The player's mechs and pilots must be filled
 * first, because an id that is not found leaves its pointer empty.
 */
#include "models/vo/VexarWithPilotVO.h"

#include "models/vo/PlayerVO.h"
#include "models/vo/SkillBaseVO.h"
#include "models/vo/VexarVO.h"
#include "platform/num/Number.h"
#include "protocol/common.pb.h"

namespace vexar {

std::shared_ptr<VexarWithPilotVO> VexarWithPilotVO::fromWire(const protocol::msgVexar& record,
                                                             const PlayerVO& player,
                                                             const std::shared_ptr<PilotVO>& defaultPilot) {
    auto slot = std::make_shared<VexarWithPilotVO>();
    slot->dbID = static_cast<std::uint32_t>(record.ndbid());
    slot->vexarDBID = static_cast<std::uint32_t>(record.norganismdbid());
    slot->vexar = player.getVexarByDBID(slot->vexarDBID);
    slot->pilotDBID = static_cast<std::uint32_t>(record.npilotdbid());
    slot->pilot = slot->pilotDBID == 0 ? defaultPilot : player.getPilotByDBID(record.npilotdbid());
    slot->state = record.estate();
    slot->pos = record.epos();
    slot->troopID = record.ntroopid();
    // Milliseconds, while endTime below stays in seconds, so the two cannot be compared directly.
    slot->startTime = record.nstatetime() * 1000.0;
    slot->endTime = record.nendtime();
    // Subtracted as a double, so the lowest integer cannot overflow; a server mode of 0 becomes
    // -1.
    slot->trainingMode = platform::num::toInt32(static_cast<double>(record.ntrainmode()) - 1);
    if (const auto& mech = slot->vexar) {
        // Growth counts from level 1: base 1000, level 10 and growth 25 give 1250. Equipment,
        // fates and the other bonuses of getHp() are not included.
        slot->maxHP = platform::num::toInt32(mech->baseMaxHP + mech->level * mech->hpGrowth);
        slot->currHP = slot->maxHP;
        slot->currSP = 0;
        slot->maxSP = mech->skill ? mech->skill->maxSP : 0;
    }
    return slot;
}

void VexarWithPilotVO::clear() {
    dbID = 0;
    pilotDBID = 0;
    vexarDBID = 0;
    state = 0;
    troopID = NO_TROOP;
    pos = 0;
    startTime = 0;
    endTime = 0;
    trainingMode = 0;
    pilot.reset();
    vexar.reset();
    currHP = 0;
    maxHP = 0;
    currSP = 0;
    maxSP = 0;
    oldBuff.clear();
}

} // namespace vexar
