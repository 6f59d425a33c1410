// An invisible button of a given size: its skin is a rectangle at alpha 0, which draws nothing
// but catches taps. Windows lay one over an icon, a role card or the whole screen (to end an
// animation on any tap).
#pragma once

#include "platform/display/Button.h"

#include <cstdint>

namespace vexar {

class BlankButton : public platform::Button {
public:
    BlankButton(std::int32_t width, std::int32_t height);
};

} // namespace vexar
