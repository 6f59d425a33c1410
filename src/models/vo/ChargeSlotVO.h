// A charge position of a mech that a request names: the mech and the position, 0 to 7.
#pragma once

#include <cstdint>
#include <memory>

namespace vexar {

class VexarVO;

struct ChargeSlotVO {
    std::shared_ptr<VexarVO> vexar;
    std::int32_t pos = 0;
};

} // namespace vexar
