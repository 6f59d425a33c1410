// One help topic of the help pages: its id (which names its drawn page), its name and text in the
// language of the run, and whether it is the row the help window has selected.
#pragma once

#include <cstdint>
#include <string>

namespace vexar {

class DirectVO {
public:
    std::int32_t id = 0;
    std::string name;
    std::string txt;
    bool bSelect = false;
};

} // namespace vexar
