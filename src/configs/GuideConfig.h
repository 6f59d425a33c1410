// The tutorial's step table, read from "guideconfig": for each step number the hole the guide
// overlay (GuideWnd) leaves in its dimming and whether the step takes a tap anywhere. Holes are
// kept in the coordinates of the overlay's dimming holder, which stands 88 px left of it.
#pragma once

#include "configs/ConfigReader.h"
#include "models/vo/GuideStepVO.h"

#include <cstdint>
#include <map>
#include <string_view>

namespace vexar {

class GuideConfig : public ConfigReader {
public:
    static constexpr const char* LOADER = "guideconfig";
    // How far the holder stands left of the overlay, and how far a step's hole moves right on a
    // stage 1136 wide when it asks to.
    static constexpr double HOLDER_SHIFT = 88;
    static constexpr double WIDE_STAGE_WIDTH = 1136;

    GuideConfig();

    std::map<std::int32_t, GuideStepVO> dict;

    // The record of one step element's attributes on a stage of that width. A mask that is not
    // four numbers separated by commas leaves the whole screen dimmed.
    static GuideStepVO readStep(std::string_view mask, bool needbtn, bool needoffset, double stageWidth);

private:
    void load() override;
};

} // namespace vexar
