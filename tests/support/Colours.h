// Colour checks for pictures the tests draw or read back (any picture with pixel(x, y) giving
// 0xRRGGBB): whether a pixel is near a colour, and how many pixels of a rectangle are.
#pragma once

#include <cstdint>
#include <gtest/gtest.h>

namespace testsupport {

// Each channel within the tolerance of the expected colour (0xRRGGBB).
testing::AssertionResult colourNear(std::uint32_t actual, std::uint32_t expected, int tolerance = 2);

// The pixels of the rectangle whose colour is near the one given.
template <typename Picture>
int countNear(const Picture& picture, int x, int y, int width, int height, std::uint32_t colour,
              int tolerance = 40) {
    int count = 0;
    for (int row = y; row < y + height; ++row) {
        for (int column = x; column < x + width; ++column) {
            count += colourNear(picture.pixel(column, row), colour, tolerance) ? 1 : 0;
        }
    }
    return count;
}

} // namespace testsupport
