// One guild of the war bracket, from the war records answer; the bracket's matches point at it.
#pragma once

#include <cstdint>
#include <string>

namespace vexar {

class InGuildWarVO {
public:
    std::int32_t nguilddbid = 0;
    std::string strguildname;
    // Kept as the server sends them; the client reads none of the three.
    std::int32_t nhalf = 0;
    std::int32_t ngroup = 0;
    std::int32_t nrank = 0;
};

} // namespace vexar
