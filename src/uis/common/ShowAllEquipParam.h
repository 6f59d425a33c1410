// What SHOW_ALLEQUIP carries to the equipment list: the kind shown ("-1" every kind), whether
// every piece is listed, the caption of its rows' button and the mech the pieces are for (none
// from the city).
#pragma once

#include "models/vo/VexarVO.h"

#include <memory>
#include <string>

namespace vexar {

struct ShowAllEquipParam {
    std::string type;
    bool all = false;
    std::string btn;
    std::shared_ptr<VexarVO> vexar;
};

} // namespace vexar
