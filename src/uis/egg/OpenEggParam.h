// What an egg opening asks for: the egg quality (EnumQuality) and the count, 1 or, for SS eggs,
// 10. Raised with U2CHANEL_NMID_OpenUserEgg by the egg tab, its confirmation and the result
// window's "again".
#pragma once

#include <cstdint>

namespace vexar {

struct OpenEggParam {
    static constexpr std::int32_t TEN = 10;

    std::int32_t quality = 0;
    std::int32_t count = 1;
};

} // namespace vexar
