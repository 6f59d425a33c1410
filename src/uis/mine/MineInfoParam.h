// The record the mine detail window shows, built by the mine map's cards and the robbery log's
// Strike Back: the model's own mine (so a change to it shows at the next refresh), its grade, the
// player's record (whose level sets the yield) and the server time of the last refresh. The rob
// and abandon requests carry it too.
#pragma once

#include <cstdint>
#include <memory>

namespace vexar {

class MineVO;
class PlayerVO;

struct MineInfoParam {
    std::shared_ptr<MineVO> mine;
    // The grade, which keys the attack counters.
    std::int32_t type;
    std::shared_ptr<PlayerVO> player;
    double servertime = 0;
};

} // namespace vexar
