// The last events a failure prints.
#include "monkey/EventTrail.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using vexar::monkey::EventTrail;

// Of 120 events the first 70 fall out, so event 70 leads, added at 1000 * 70 + 5 = 70005 ms and
// printed as 70.005 s. The total still counts the dropped ones.
TEST(EventTrail, KeepsTheLastFiftyOldestFirstWithTheirClientTime) {
    EventTrail trail;
    for (int index = 0; index < 120; ++index) {
        trail.add(1000LL * index + 5, "event " + std::to_string(index));
    }
    const auto lines = trail.lines();
    ASSERT_EQ(lines.size(), EventTrail::KEPT);
    EXPECT_EQ(trail.total(), 120u);
    EXPECT_NE(lines.front().find("70.005 s  event 70"), std::string::npos) << lines.front();
    EXPECT_NE(lines.back().find("119.005 s  event 119"), std::string::npos) << lines.back();
}

} // namespace
