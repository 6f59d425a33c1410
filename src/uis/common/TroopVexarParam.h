// What the requests of the troop positions carry: the main troop puts the pair `target` at the
// position `idx` (from 0) and empties it for 0; the help troop puts the pair `dbid` at `pos`
// (from 1) and empties it for 0.
#pragma once

#include <cstdint>

namespace vexar {

struct TroopVexarParam {
    std::int32_t idx = 0;
    std::uint32_t target = 0;
};

struct HelpTroopVexarParam {
    std::int32_t pos = 0;
    std::uint32_t dbid = 0;
};

} // namespace vexar
