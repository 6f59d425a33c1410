// The kinds of top-up reward, the types of the top-up reward table's rows.
#pragma once

#include <cstdint>

namespace vexar {

class EnumPayAwardType final {
public:
    EnumPayAwardType() = delete;

    // The first-top-up gift.
    static constexpr std::int32_t fitstpay = 0;
    static constexpr std::int32_t singlepay = 1;
    static constexpr std::int32_t daypay = 2;
    static constexpr std::int32_t timepay = 3;
    static constexpr std::int32_t totalpay = 4;
    // Claimable once a day: the daily reset makes it claimable again.
    static constexpr std::int32_t dailyRedPacket = 5;
};

} // namespace vexar
