// What SHOW_SELLITEM carries to the sale dialog: the bag record to sell and the most that may be
// sold (the record's count).
#pragma once

#include "models/vo/ItemVO.h"

#include <cstdint>
#include <memory>

namespace vexar {

struct SellItemParam {
    std::shared_ptr<ItemVO> data;
    std::int32_t maxCount = 0;
};

} // namespace vexar
