// One guild title, a row of GuildTitleConfig. The client holds the rows and shows none of them.
#pragma once

#include <cstdint>

namespace vexar {

class GuildTitleVO {
public:
    std::int32_t id = 0;
    std::int32_t max = 0;
    std::int32_t honer = 0;
    std::int32_t maxDonate = 0;
    std::int32_t maxPress = 0;
};

} // namespace vexar
