/*
 * Checks which touches a gesture hears, using a gesture that only records the phase of each one.
 * The stage holds a target and a separate quad, so touches can be sent to either. Further tests
 * cover the end of a gesture and of its target.
 */
#include "platform/ui/Gesture.h"

#include "UiFixture.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using platform::TouchPhase;

class RecordingGesture : public platform::Gesture {
public:
    using Gesture::Gesture;
    std::vector<TouchPhase> phases;

protected:
    void onTouch(const platform::Touch& touch) override { phases.push_back(touch.phase); }
};

class GestureTest : public uitest::UiTest {
protected:
    GestureTest() {
        target->addQuiackChild(std::make_shared<platform::Quad>(200, 200));
        stage->addChild(target);
        auto elsewhere = std::make_shared<platform::Quad>(100, 100);
        elsewhere->setX(500);
        stage->addChild(elsewhere);
    }

    std::shared_ptr<platform::Sprite> target = std::make_shared<platform::Sprite>();
};

TEST_F(GestureTest, TheGestureSeesEveryTouchOnItsTargetAndNoOther) {
    RecordingGesture gesture(target);
    // Two steps give one began, two moved and one ended. The second drag starts at x 550, off the
    // 200 pixel target, and must add nothing.
    drag(50, 50, 150, 50, 2);
    drag(550, 50, 560, 50, 1);

    EXPECT_EQ(gesture.phases, (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Moved,
                                                       TouchPhase::Moved, TouchPhase::Ended}));
    EXPECT_EQ(gesture.target(), target);
}

TEST_F(GestureTest, ADisposedOrDestroyedGestureSeesNothing) {
    RecordingGesture gesture(target);
    gesture.dispose();
    tap(50, 50);
    EXPECT_TRUE(gesture.phases.empty());

    auto destroyed = std::make_unique<RecordingGesture>(target);
    destroyed.reset();
    // There is no value to compare here: a listener left behind would call into the destroyed
    // gesture.
    tap(50, 50);
}

TEST_F(GestureTest, AGestureOutlivesItsTarget) {
    auto shortLived = std::make_shared<platform::Sprite>();
    RecordingGesture gesture(shortLived);
    // This drops the last owner, so the gesture itself must not keep its target alive.
    shortLived.reset();
    EXPECT_EQ(gesture.target(), nullptr);
}

} // namespace
