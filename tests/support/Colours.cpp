/*
 * Compares two colours channel by channel and reports both in hex on the first channel that is too
 * far apart; bits above the lowest 24 are ignored.
 */
#include "support/Colours.h"

#include <cstdlib>
#include <sstream>

namespace testsupport {

testing::AssertionResult colourNear(std::uint32_t actual, std::uint32_t expected, int tolerance) {
    for (int shift = 0; shift < 24; shift += 8) {
        // Both channels become int before subtracting, since unsigned 0x10 - 0x12 would wrap
        // instead of giving -2.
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

} // namespace testsupport
