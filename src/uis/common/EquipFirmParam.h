// What SHOW_EQUIPFIRM carries to the equipment firm: the tab to show and the piece to start at;
// no piece browses every piece from the first.
#pragma once

#include "models/vo/EquipVO.h"

#include <cstdint>
#include <memory>

namespace vexar {

struct EquipFirmParam {
    std::int32_t tab = 0;
    std::shared_ptr<EquipVO> equip;
};

} // namespace vexar
