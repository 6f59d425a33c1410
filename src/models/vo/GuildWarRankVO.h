// One guild of the guild-war ranking answer (4357), kept in the war state and shown nowhere.
#pragma once

#include <cstdint>
#include <string>

namespace vexar {

class GuildWarRankVO {
public:
    std::int32_t nwarrank = 0;
    std::int32_t nguilddbid = 0;
    std::int32_t nguildlv = 0;
    std::string strname;
    std::string strkingname;
};

} // namespace vexar
