// One step of the VIP daily gift ("vipsignconf"): the lowest VIP level it serves and its rewards,
// gold and silver first, then the list's in its order.
#pragma once

#include <cstdint>
#include <memory>

namespace vexar {

class GiftGroupVO;

class VipsignVO {
public:
    // 1, 2, 3 ... in file order; also the place (from 0) of the step after it.
    std::int32_t id = 0;
    std::int32_t needVipLv = 0;
    std::shared_ptr<GiftGroupVO> giftGroup;
};

} // namespace vexar
