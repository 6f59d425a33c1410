// One level gift ("levelitemconf"): a gift id the server knows, the player level it opens at, its
// currencies, at most one mech and one pilot, and its items and equipment in list order.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace vexar {

class GiftItemVO;
class PilotBaseVO;
class VexarBaseVO;

class LevelItemVO {
public:
    std::int32_t id = 0;
    std::int32_t needUserLv = 0;
    std::int32_t gold = 0;
    std::int32_t silver = 0;
    std::shared_ptr<PilotBaseVO> pilot;
    std::shared_ptr<VexarBaseVO> vexar;
    // ITEM and EQUIP rewards, each with its count.
    std::vector<std::shared_ptr<GiftItemVO>> item;
    std::string txt;
};

} // namespace vexar
