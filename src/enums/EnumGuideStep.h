// Steps of the tutorial that windows compare the player's step (freshtask) with.
#pragma once

#include <cstdint>

namespace vexar {

struct EnumGuideStep {
    // The tutorial's step that leads from the hangar to the formation.
    static constexpr std::int32_t CLICK_FORMATION = 11;
};

} // namespace vexar
