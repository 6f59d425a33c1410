// The tower answers that carry the whole tower state (the floor data and the reset answer) copy
// it alike into the one ClimbFloorDataVO; the others name the answer that reached the client
// before any tower state in one log line.
#pragma once

#include "models/vo/ClimbFloorDataVO.h"

#include <string_view>

namespace vexar {

class TowerState final {
public:
    TowerState() = delete;

    // The ten state fields of the answer; a non-zero award flag means no award waits.
    template <typename Answer> static void copy(const Answer& answer, ClimbFloorDataVO& tower) {
        tower.nculfloor = answer.nculfloor();
        tower.nmaxfloor = answer.nmaxfloor();
        tower.nstopfloor = answer.nstopfloor();
        tower.nresetremain = answer.nresetremain();
        tower.ntryremain = answer.ntryremain();
        tower.nmode = answer.nmode();
        tower.nautobegintime = answer.nautobegintime();
        tower.baward = answer.baward() != 0;
        tower.nautobeginfloor = answer.nautobeginfloor();
        tower.nbuytrycount = answer.nbuytrycount();
    }

    // Logs an answer that arrived before the first floor data; it changes nothing.
    static void dropBeforeState(std::string_view command);
};

} // namespace vexar
