// The screen every window is laid out for: 960 x 640. On a stage 1136 wide the view manager moves
// its layers 88 to the right, so the design stays centred, and frames that reach the screen's
// edges move their edge controls outwards by as much.
#pragma once

namespace vexar {

struct DesignSize {
    static constexpr double kDesignWidth = 960.0;
    static constexpr double kDesignHeight = 640.0;
    static constexpr double kWideStageWidth = 1136.0;
    static constexpr double kWideShift = (kWideStageWidth - kDesignWidth) / 2.0;
};

} // namespace vexar
