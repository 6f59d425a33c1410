// What SHOW_SELLITEM carries to the sale dialog: the bag's stack to sell and the most that may be
// sold, its count.
#pragma once

#include <cstdint>
#include <memory>

namespace vexar {

class ItemVO;

struct SellItemParam {
    std::shared_ptr<ItemVO> data;
    std::int32_t maxCount = 0;
};

} // namespace vexar
