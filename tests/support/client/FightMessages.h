// The pieces of a fight that the message tests of every fight kind send and expect: the player
// (1001) fighting with one mech at position 2 of the main troop, an enemy mech of the sample mech
// table, and the opening hit of the player's mech on the enemy's at position 2.
#pragma once

#include "protocol/fight.pb.h"

#include <cstdint>
#include <google/protobuf/repeated_ptr_field.h>

namespace vexar {
class PlayerVO;
}

namespace testsupport {

inline constexpr std::uint32_t OWN_FIGHTER_DBID = 1001;

// The player's dbid and one pair in the main troop's second slot, standing at position 2.
void placeOwnFighter(vexar::PlayerVO& player);
// A mech of level 3 with 200 of 250 HP and 10 SP, flown by pilot 1101.
void addEnemyMech(google::protobuf::RepeatedPtrField<protocol::msgBattleVexar>& units, std::int32_t pos = 2,
                  std::int32_t mechId = 101);
// Round 1: the own mech at position 2 attacks with 30 SP and hits the enemy's at position 2 for
// 50, leaving it 150.
void addOpeningHit(google::protobuf::RepeatedPtrField<protocol::msgFightFrame>& frames);

} // namespace testsupport
