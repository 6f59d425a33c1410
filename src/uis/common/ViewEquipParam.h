// What SHOW_VIEWEQUIP carries to the equipment preview: the piece to show and the caption of the
// preview's middle button.
#pragma once

#include "models/vo/EquipVO.h"

#include <memory>
#include <string>

namespace vexar {

struct ViewEquipParam {
    std::shared_ptr<EquipVO> data;
    std::string btnmiddle;
};

} // namespace vexar
