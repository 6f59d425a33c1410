// One advance step of one mech quality: what the step needs and the stat rate it brings. Owned
// mechs point at their current and next step; the stat model reads the rate.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace vexar {

class ItemVO;

class AdvanceVO {
public:
    // The advance level the step reaches.
    std::int32_t lv = 0;
    // The mech level the step needs.
    std::int32_t needLv = 0;
    // What the advance level adds to the mech's stats, as a fraction (0.1 is ten percent).
    double developRate = 0;
    // The bag items the step consumes, each with its count.
    std::vector<std::shared_ptr<ItemVO>> vecMaterial;
    // 1 when the step also consumes a mech.
    std::int32_t costVexar = 0;
    std::int32_t costSilver = 0;
    // 1 to 5.
    std::int32_t quality = 0;
};

} // namespace vexar
