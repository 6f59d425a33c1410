// One slot of the war bracket (1 to 16; 15 is the final): its match's two guilds, start time and
// winner. Built by the war records answer, shown by the records window.
#pragma once

#include <cstdint>
#include <memory>

namespace vexar {

class InGuildWarVO;

class GuildWarRecVO {
public:
    std::int32_t warNO = 0;
    std::int32_t round = 0;
    // Null while the side is open or names a guild the answer lacks.
    std::shared_ptr<InGuildWarVO> naguild;
    std::shared_ptr<InGuildWarVO> nbguild;
    // 0 while undecided.
    std::int32_t nwinguilddbid = 0;
    // Server seconds; 0 while not fixed.
    double wartime = 0;
};

} // namespace vexar
