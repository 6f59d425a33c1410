// What SHOW_VIEWMS carries to the mech preview: the index, the captions of the preview's left,
// middle and right buttons and the mech to show.
#pragma once

#include "models/vo/VexarVO.h"

#include <cstdint>
#include <memory>
#include <string>

namespace vexar {

struct ViewMSParam {
    std::int32_t idx = 0;
    std::string btnmiddle;
    std::shared_ptr<VexarVO> target;
    std::string btnleft = {};
    std::string btnright = {};
};

} // namespace vexar
