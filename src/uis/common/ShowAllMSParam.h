// What SHOW_ALLMS carries to the hangar: the caption of its mech picker's button and the pane to
// open ("0" the all-mechs pane, "-1" the pane it showed last).
#pragma once

#include <string>

namespace vexar {

struct ShowAllMSParam {
    static constexpr const char* ALLMS_PANE = "0";
    static constexpr const char* NOT_CHANGE_PANE = "-1";

    std::string btn;
    std::string idx;
};

} // namespace vexar
