// One row of the pilot table. Pilot 1999 is the default pilot that stands in a mech slot without
// a pilot of the player's.
#pragma once

#include <cstdint>
#include <string>

namespace vexar {

class PilotBaseVO {
public:
    // 1001 to 2000.
    std::int32_t id = 0;
    std::string name;
    std::int32_t series = 0;
    std::string edition;
    // From 1; also the pilot's quality (colour and frame index pilotRank - 1).
    std::int32_t pilotRank = 0;
    std::int32_t baseFight = 0;
    std::int32_t baseShot = 0;
    std::int32_t baseAgile = 0;
    // How many talents the pilot can carry.
    std::int32_t maxTalent = 0;
    // Silver price of recruiting the pilot.
    std::int32_t cost = 0;
    std::string url;
    std::string urlBust;
    std::string urlCool;
    // Wisdom received when the pilot is dismissed.
    std::int32_t sellSee = 0;
};

} // namespace vexar
