// One wash operation of a pilot's attributes, as the wash pane asks for it and the request
// command sends it: the pilot, the wash mode (0 low, 1 middle, 2 high), the operation (0 wash,
// 1 keep the current bonuses, 2 take the proposed ones) and, for a wash, how many (1, 5 or 10).
#pragma once

#include <cstdint>

namespace vexar {

struct WashOperVO {
    static constexpr std::int32_t TYPE_WASH = 0;
    static constexpr std::int32_t TYPE_KEEP = 1;
    static constexpr std::int32_t TYPE_REPLACE = 2;
    static constexpr std::int32_t MODE_LOW = 0;
    static constexpr std::int32_t MODE_MIDDLE = 1;
    static constexpr std::int32_t MODE_HIGH = 2;

    std::uint32_t pilotDBID = 0;
    std::int32_t mode = MODE_LOW;
    std::int32_t type = TYPE_WASH;
    std::int32_t count = 0;
};

} // namespace vexar
