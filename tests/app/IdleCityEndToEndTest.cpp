// The idle city after every window it reaches was opened and closed once: the windows put away
// in the window cache, their fire, clips and tweens among them, draw no picture. The city itself
// draws one a second, for the server's clock of its head-up display.
#include "SandboxClientTest.h"
#include "soak/CityWalk.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

class IdleCityEndToEndTest : public apptest::SandboxClientTest {
protected:
    void frame() {
        clock.advance(16);
        edition->http().waitForActivity(2);
        edition->application().runFrame();
        sandbox->poll();
    }
    // Pictures drawn over that many milliseconds of frames.
    std::uint64_t picturesOver(std::int64_t ms) {
        const auto before = edition->display().pictureCount();
        runFor(ms);
        return edition->display().pictureCount() - before;
    }
};

TEST_F(IdleCityEndToEndTest, AfterEveryWindowOfTheCityWasOpenedAndClosedTheIdleCityDrawsNoMoreThanBefore) {
    logIn();
    ASSERT_TRUE(runUntil([this] { return !shown("spr_wait"); })) << "the end of the login's snapshot";
    runFor(5000);
    const auto before = picturesOver(5000);
    EXPECT_LE(before, 6u) << "the clock's, once a second";

    vexar::soak::CityWalk walk(*client, [this] { frame(); });
    const auto opened = walk.walk();
    EXPECT_GE(opened.size(), 10u);
    EXPECT_NE(std::ranges::find(opened, "btnformation"), opened.end()) << "the window with the fire";
    ASSERT_TRUE(shown("btnset")) << "the city shows again";

    runFor(5000);
    EXPECT_LE(picturesOver(5000), before);
}

} // namespace
