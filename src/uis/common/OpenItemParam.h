// What SHOW_OPENITEM carries to the box-opening dialog: the box to open and the most that may be
// opened (2 or more: the bag asks the server at once for a single box).
#pragma once

#include "models/vo/ItemVO.h"

#include <cstdint>
#include <memory>

namespace vexar {

struct OpenItemParam {
    std::shared_ptr<ItemVO> item;
    std::int32_t count = 0;
};

} // namespace vexar
