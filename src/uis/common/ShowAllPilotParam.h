// What SHOW_ALLPILOT carries to the pilot list: the caption of its rows' button.
#pragma once

#include <string>

namespace vexar {

struct ShowAllPilotParam {
    std::string btn;
};

} // namespace vexar
