// One page of the announcement board: its id, the name its row shows, its body (markup) and
// whether it is the row the board has selected.
#pragma once

#include <cstdint>
#include <string>

namespace vexar {

class AnnounceVO {
public:
    std::int32_t id = 0;
    std::string name;
    std::string info;
    bool bSelect = false;
};

} // namespace vexar
