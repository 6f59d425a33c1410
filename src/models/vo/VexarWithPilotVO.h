// A slot record: a mech with its pilot as the player has placed it, in a troop, in training or
// idle, with the HP and SP it has during a fight. The troop grids of PlayerVO hold the same
// records as its slot list.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace protocol {
class msgOneBuffer;
class msgVexar;
} // namespace protocol

namespace vexar {

class PilotVO;
class PlayerVO;
class VexarVO;

class VexarWithPilotVO {
public:
    // Values of troopID; there is no troop 2.
    static constexpr std::int32_t NO_TROOP = 0;
    static constexpr std::int32_t MAIN_TROOP = 1;
    static constexpr std::int32_t HELP_TROOP = 3;

    // A slot record from its server record: the player's mech and pilot of the ids it names
    // (the default pilot for pilot id 0; nothing for an id the player does not own), the start
    // time in milliseconds, the training mode from 0 and, with a mech, full HP and no SP.
    static std::shared_ptr<VexarWithPilotVO> fromWire(const protocol::msgVexar& record,
                                                      const PlayerVO& player,
                                                      const std::shared_ptr<PilotVO>& defaultPilot);

    // The object-pool hook: every number to 0, no pilot, no mech, no buffs.
    void clear();

    std::uint32_t dbID = 0;
    // 0 when the slot has no pilot of the player's.
    std::uint32_t pilotDBID = 0;
    std::uint32_t vexarDBID = 0;
    // As the server sends it.
    std::int32_t state = 0;
    std::int32_t troopID = NO_TROOP;
    // 1 to 9 in the main troop, 1 to 7 in the help troop, 0 outside troops.
    std::int32_t pos = 0;
    // When the slot's current state began.
    double startTime = 0;
    // Server seconds at which training ends; 0 when not training.
    double endTime = 0;
    // From 0 (the server counts from 1).
    std::int32_t trainingMode = 0;
    // A slot without a pilot of the player's holds the default pilot (id 1999, dbid 0).
    std::shared_ptr<PilotVO> pilot;
    // The same record as in the player's mech list.
    std::shared_ptr<VexarVO> vexar;
    std::int32_t currHP = 0;
    std::int32_t maxHP = 0;
    std::int32_t currSP = 0;
    std::int32_t maxSP = 0;
    // The buffs last shown on the unit during fight playback.
    std::vector<std::shared_ptr<const protocol::msgOneBuffer>> oldBuff;
};

} // namespace vexar
