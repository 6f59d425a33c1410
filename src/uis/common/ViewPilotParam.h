// What SHOW_VIEWPILOT carries to the pilot preview: the database id of the mech the pilot sits in
// (0 for none), the pilot and the caption of the preview's middle button.
#pragma once

#include "models/vo/PilotVO.h"

#include <cstdint>
#include <memory>
#include <string>

namespace vexar {

struct ViewPilotParam {
    std::int32_t ms = 0;
    std::shared_ptr<PilotVO> pilot;
    std::string middle;
    // The captions of the left and right buttons, where the opener names its own.
    std::string left = {};
    std::string right = {};
};

} // namespace vexar
