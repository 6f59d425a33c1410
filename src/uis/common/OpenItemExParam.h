// What the request to open chests carries: the chest's item id and how many to open.
#pragma once

#include <cstdint>

namespace vexar {

struct OpenItemExParam {
    std::int32_t id = 0;
    std::int32_t count = 0;
};

} // namespace vexar
