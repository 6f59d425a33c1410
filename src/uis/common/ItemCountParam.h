// What a request to sell items or to open boxes carries: the item's id in the item table (not the
// bag record's id) and how many.
#pragma once

#include <cstdint>

namespace vexar {

struct ItemCountParam {
    std::int32_t id = 0;
    std::int32_t count = 0;
};

} // namespace vexar
