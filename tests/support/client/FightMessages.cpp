/*
 * Writes the shared pieces of a fight straight into the caller's player or repeated protobuf
 * field. The numbers agree across the helpers: the opening hit names the same dbid and position as
 * the placed fighter, and its 50 damage on the enemy's 200 HP leaves 150.
 */
#include "support/client/FightMessages.h"

#include "models/vo/PlayerVO.h"
#include "models/vo/VexarWithPilotVO.h"

#include <memory>

namespace testsupport {

void placeOwnFighter(vexar::PlayerVO& player) {
    player.dbID = OWN_FIGHTER_DBID;
    player.troopVec1[1] = std::make_shared<vexar::VexarWithPilotVO>();
    player.troopVec1[1]->pos = 2;
}

void addEnemyMech(google::protobuf::RepeatedPtrField<protocol::msgBattleVexar>& units, std::int32_t pos,
                  std::int32_t mechId) {
    auto* unit = units.Add();
    unit->set_nid(mechId);
    unit->set_nlevel(3);
    unit->set_npos(pos);
    unit->set_nhp(200);
    unit->set_nsp(10);
    unit->set_npilotid(1101);
    unit->set_nmaxhp(250);
}

void addOpeningHit(google::protobuf::RepeatedPtrField<protocol::msgFightFrame>& frames) {
    auto* frame = frames.Add();
    frame->set_nframe(1);
    // The message field is signed and the constant unsigned; 1001 fits both.
    frame->set_nattackercsid(static_cast<std::int32_t>(OWN_FIGHTER_DBID));
    frame->set_nattackerpos(2);
    frame->set_nattackskill(0);
    frame->set_nattacksp(30);
    auto* hit = frame->add_vdefence();
    hit->set_ndefenderpos(2);
    hit->set_nattackstate(1);
    hit->set_ndefencesp(0);
    hit->set_ndamage(50);
    hit->set_nhpleft(150);
}

} // namespace testsupport
