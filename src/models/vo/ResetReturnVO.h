// What a reset of one mech would give back and cost, forecast for the reset pane before the
// player confirms: the silver, the gold price, the bag item returned with its count, and the
// experience mech with the level its share of the experience reaches.
#pragma once

#include <cstdint>
#include <string>

namespace vexar {

class ResetReturnVO {
public:
    std::int32_t silver = 0;
    std::int32_t gold = 0;
    std::string itemurl;
    std::int32_t itemcount = 0;
    std::string msurl;
    std::int32_t mslevel = 0;
};

} // namespace vexar
