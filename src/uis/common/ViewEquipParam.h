// What SHOW_VIEWEQUIP carries to the equipment preview: the piece to show and, for a preview, the
// caption of its one middle button with what that button does (the caption is only drawn). No
// caption at all gives the Sell and Reinforce buttons of an owned piece.
#pragma once

#include "models/vo/EquipVO.h"

#include <memory>
#include <optional>
#include <string>

namespace vexar {

struct ViewEquipParam {
    enum class Middle { Close, Exchange };

    std::shared_ptr<EquipVO> data;
    std::optional<std::string> btnmiddle;
    Middle middle = Middle::Close;
};

} // namespace vexar
