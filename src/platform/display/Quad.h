// A filled rectangle of one colour. At alpha 0 it is an invisible touch area (drag targets,
// blank buttons).
#pragma once

#include "platform/display/DisplayObject.h"

#include <cstdint>

namespace platform {

class Quad : public DisplayObject {
public:
    // The colour is 0xRRGGBB.
    Quad(double width, double height, std::uint32_t colour = 0xFFFFFF) : m_colour(colour) {
        setOwnSize(width, height);
    }

    std::uint32_t colour() const { return m_colour; }
    void setColour(std::uint32_t colour) { changeTo(m_colour, colour); }

private:
    std::uint32_t m_colour;
};

} // namespace platform
