// One recruit slot of the pilot school (SelfModel::vecRecruit): its index, the state the server
// gives it (0 locked, 2 recruitable, 3 recruited), the pilot it offers (none while it waits),
// the end of its cooldown in server seconds, the player, and the player level a locked slot
// names as the one that opens it.
#pragma once

#include <cstdint>
#include <memory>

namespace vexar {

class PilotVO;
class PlayerVO;

class RecruitVO {
public:
    static constexpr std::int32_t STATE_LOCKED = 0;
    static constexpr std::int32_t STATE_RECRUITABLE = 2;
    static constexpr std::int32_t STATE_RECRUITED = 3;

    std::int32_t id = 0;
    std::shared_ptr<PilotVO> pilot;
    std::int32_t state = STATE_LOCKED;
    double endTime = 0;
    std::shared_ptr<PlayerVO> player;
    std::int32_t needVIP = 0;
};

} // namespace vexar
