// One attack step of a fight replay, built by FightModel from one server frame. The attacker
// and the defenders are the slot records of the two troops.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace protocol {
class msgBuffer;
}

namespace vexar {

class OneAttackResultVO;
class VexarWithPilotVO;

class FightInfoVO {
public:
    // From 1; the steps of one round carry the same value.
    std::int32_t round = 0;
    // The attacker stands in the player's own troop.
    bool bSelfAttack = false;
    // None when the position named holds no unit.
    std::shared_ptr<VexarWithPilotVO> attacker;
    // The attacker's SP after the step, and its HP (0: not sent, left as it was).
    std::int32_t attackSP = 0;
    std::int32_t attackHP = 0;
    bool bUseSkill = false;
    std::vector<std::shared_ptr<OneAttackResultVO>> vecAttackResult;
    // One record per unit, each buff id once.
    std::vector<std::shared_ptr<protocol::msgBuffer>> vecBuff;
};

} // namespace vexar
