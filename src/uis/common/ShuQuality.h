// The pair of quality marks at the sides of a list card ("mc_left" and "mc_right" of the common
// layout's "spr_shu_quality"), both showing the frame of the entry's quality (quality - 1; a
// pilot's rank - 1). The right mark stands gad to the right of the left one.
#pragma once

#include "platform/display/MovieClip.h"
#include "uis/common/BaseWnd.h"

#include <cstdint>
#include <memory>

namespace vexar {

class ShuQuality : public BaseWnd {
public:
    explicit ShuQuality(std::int32_t gap = 205);

    // Both marks show that frame; a frame the marks lack is logged and changes nothing.
    void gotoAndStop(std::int32_t frame);
    void setGad(std::int32_t gap);

protected:
    // Either is empty, logged, when the layout lacks it.
    std::shared_ptr<platform::MovieClip> _mcLeft;
    std::shared_ptr<platform::MovieClip> _mcRight;
    std::int32_t _gad = 205;
};

} // namespace vexar
