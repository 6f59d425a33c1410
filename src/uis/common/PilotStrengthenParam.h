// What SHOW_PILOTSTRENGTHEN carries to the pilot strengthening window: the pane to open ("0" the
// wash pane, "1" the talent pane, "-1" the pane it showed last) and the pilot to show first
// (none: the first of the list).
#pragma once

#include <memory>
#include <string>

namespace vexar {

class PilotVO;

struct PilotStrengthenParam {
    static constexpr const char* WASH_PANE = "0";
    static constexpr const char* TALENT_PANE = "1";

    std::string idx;
    std::shared_ptr<PilotVO> data = nullptr;
};

} // namespace vexar
