/*
 * Compares colours channel by channel within a tolerance, and counts the pixels of a canvas
 * rectangle that pass.
 */
#include "RenderFixture.h"

#include <cstdlib>
#include <sstream>

namespace rendertest {

testing::AssertionResult colourNear(std::uint32_t actual, std::uint32_t expected, int tolerance) {
    // Shifts of 0, 8 and 16 reach blue, green and red; the top byte is not compared, so alpha
    // cannot fail a match.
    for (int shift = 0; shift < 24; shift += 8) {
        const int difference =
            static_cast<int>((actual >> shift) & 0xFF) - static_cast<int>((expected >> shift) & 0xFF);
        if (std::abs(difference) > tolerance) {
            std::ostringstream message;
            message << std::hex << "colour 0x" << actual << " is not near 0x" << expected;
            return testing::AssertionFailure() << message.str();
        }
    }
    return testing::AssertionSuccess();
}

int RenderFixture::countNear(int x, int y, int width, int height, std::uint32_t colour, int tolerance) const {
    int count = 0;
    // The far edges are left out, and an empty rectangle counts 0.
    for (int row = y; row < y + height; ++row) {
        for (int column = x; column < x + width; ++column) {
            count += colourNear(canvas.pixel(column, row), colour, tolerance) ? 1 : 0;
        }
    }
    return count;
}

} // namespace rendertest
