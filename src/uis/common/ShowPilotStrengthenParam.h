// What SHOW_PILOTSTRENGTHEN carries to the pilot strengthening window: the pane to show ("0" the
// wash pane, "1" the talent pane, "-1" the pane shown last) and the pilot to show first (none:
// the player's first pilot).
#pragma once

#include "models/vo/PilotVO.h"

#include <memory>
#include <string>

namespace vexar {

struct ShowPilotStrengthenParam {
    static constexpr const char* WASH_PANE = "0";
    static constexpr const char* TALENT_PANE = "1";

    std::string idx = WASH_PANE;
    std::shared_ptr<PilotVO> data;
};

} // namespace vexar
