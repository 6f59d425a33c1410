// A kind of equipment extra attribute, one row of the extra-attribute table; ExAttrVO adds the
// value a piece carries.
#pragma once

#include <cstdint>
#include <string>

namespace vexar {

class ExAttrBaseVO {
public:
    // The attribute code, 1 to 11 or 101 to 111 (EnumExAttr).
    std::int32_t type = 0;
    std::string name;
    // 1: the value is in ten-thousandths of the stat; 2: the value is a flat amount.
    std::int32_t percentOrNumber = 0;
};

} // namespace vexar
