// The idle city after every window it reaches was opened and closed once: the windows put away
// in the window cache, their fire, clips and tweens among them, draw no picture, and their fire
// stands still instead of burning unseen. The city itself draws one a second, for the server's
// clock of its head-up display.
#include "SandboxClientTest.h"
#include "global/GlobalVar.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/particles/ParticleEmitter.h"
#include "soak/CityWalk.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// A fire and its oldest particle where it stood, to see whether it burned on.
struct FireAt {
    std::shared_ptr<platform::ParticleEmitter> fire;
    std::shared_ptr<platform::DisplayObject> oldest;
    double oldestY = 0;
};

void collectFires(const std::shared_ptr<platform::DisplayObject>& node, std::vector<FireAt>& fires) {
    if (auto fire = std::dynamic_pointer_cast<platform::ParticleEmitter>(node)) {
        const auto oldest = fire->numChildren() > 0 ? fire->getChildAt(0) : nullptr;
        fires.push_back({fire, oldest, oldest ? oldest->y() : 0});
        return;
    }
    if (const auto* container = node->asContainer()) {
        for (int i = 0; i < container->numChildren(); ++i) {
            collectFires(container->getChildAt(i), fires);
        }
    }
}

// The fires of the windows in the window cache.
std::vector<FireAt> cachedFires() {
    std::vector<FireAt> fires;
    for (const auto& [name, window] : vexar::GlobalVar::g_Views) {
        if (window) {
            collectFires(window, fires);
        }
    }
    return fires;
}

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
    const auto fires = cachedFires();
    EXPECT_LE(picturesOver(5000), before);

    ASSERT_FALSE(fires.empty()) << "the formation window keeps its lit holes";
    for (const auto& [fire, oldest, oldestY] : fires) {
        EXPECT_TRUE(fire->isEmitting());
        ASSERT_NE(oldest, nullptr) << "a fire that burned while shown has its particles";
        EXPECT_EQ(fire->getChildAt(0).get(), oldest.get()) << "five seconds on, a fire that burned unseen had another oldest";
        EXPECT_DOUBLE_EQ(oldest->y(), oldestY);
    }
}

} // namespace
