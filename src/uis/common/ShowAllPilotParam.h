// What SHOW_ALLPILOT carries to the pilot list: the caption of its rows' button and, when a pilot
// is to be put into a mech, that mech's database id.
#pragma once

#include <cstdint>
#include <string>

namespace vexar {

struct ShowAllPilotParam {
    std::string btn;
    std::uint32_t ms = 0;
};

} // namespace vexar
