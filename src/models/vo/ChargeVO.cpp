#include "models/vo/ChargeVO.h"

#include <cstdlib>

namespace vexar {

// Worked out on the integer so that no binary fraction shows ("4.99", never "4.9900000001").
std::string ChargeVO::priceText() const {
    const std::int64_t cents = rmb;
    const std::int64_t magnitude = std::llabs(cents);
    std::string text = (cents < 0 ? "-" : "") + std::to_string(magnitude / 100);
    const std::int64_t fraction = magnitude % 100;
    if (fraction != 0) {
        text += '.';
        text += static_cast<char>('0' + fraction / 10);
        if (fraction % 10 != 0) {
            text += static_cast<char>('0' + fraction % 10);
        }
    }
    return text;
}

} // namespace vexar
