// One day of the daily sign-in calendar ("signitemconf"): the day it is taken on and what it
// gives, currencies first, then a mech, a pilot or one thing (an item or equipment with its count).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace vexar {

class GiftItemVO;
class PilotBaseVO;
class VexarBaseVO;

class SignItemVO {
public:
    std::int32_t id = 0;
    // 1 to 60.
    std::int32_t needSignDay = 0;
    std::int32_t gold = 0;
    std::int32_t silver = 0;
    // Knowledge.
    std::int32_t see = 0;
    std::shared_ptr<PilotBaseVO> pilot;
    std::shared_ptr<VexarBaseVO> vexar;
    // An ITEM or EQUIP reward with its count; null when the row grants no thing or its table
    // lacks it.
    std::shared_ptr<GiftItemVO> item;
    std::string txt;
};

} // namespace vexar
