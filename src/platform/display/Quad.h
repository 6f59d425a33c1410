// A filled rectangle of one colour. At alpha 0 it is an invisible touch area (drag targets,
// blank buttons).
#pragma once

#include "platform/display/DisplayObject.h"

#include <cstdint>

namespace platform {

class Quad : public DisplayObject {
public:
    // The colour is 0xRRGGBB.
    Quad(double width, double height, std::uint32_t colour = 0xFFFFFF)
        : m_width(width), m_height(height), m_colour(colour) {}

    std::uint32_t colour() const { return m_colour; }
    void setColour(std::uint32_t colour) { m_colour = colour; }

protected:
    Rect ownArea() const override { return {0.0, 0.0, m_width, m_height}; }

private:
    double m_width;
    double m_height;
    std::uint32_t m_colour;
};

} // namespace platform
