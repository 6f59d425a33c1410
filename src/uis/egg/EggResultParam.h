// What the result window of an egg opening shows (SHOW_EGGRESULT): the quality of the last reply,
// whether it was free, and the mechs hatched in reply order. One mech shows alone ("again" asks
// for one egg); more show as pages ("again" asks for ten).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace vexar {

class VexarVO;

struct EggResultParam {
    std::int32_t quality = 0;
    bool free = false;
    std::vector<std::shared_ptr<VexarVO>> vexar;

    bool single() const { return vexar.size() == 1; }
};

} // namespace vexar
