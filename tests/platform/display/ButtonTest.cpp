/*
 * Drives a button with touches handed to its stage and counts how often it triggers. The fixture
 * places a button of 100 by 40 at 200, 200, so it covers x from 200 to 300 and y from 200 to 240,
 * and the coordinates in the tests are chosen against that area. A tap is a Began, perhaps some
 * Moved and an Ended of the same touch. Other tests swap skins, disable the button in mid-touch,
 * or let a listener detach or dispose of it while it is triggering.
 */
#include "platform/display/Button.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using platform::Button;
using platform::Point;
using platform::Quad;
using platform::TouchPhase;

namespace {

class ButtonTouches : public testing::Test {
protected:
    std::shared_ptr<platform::Stage> stage = std::make_shared<platform::Stage>(960, 640);
    std::shared_ptr<Quad> up = std::make_shared<Quad>(100, 40);
    std::shared_ptr<Quad> down = std::make_shared<Quad>(100, 40, 0x808080);
    std::shared_ptr<Button> button = std::make_shared<Button>(up, down);
    int triggers = 0;

    void SetUp() override {
        button->setName("btnok");
        button->setPosition(200, 200);
        stage->addChild(button);
        // Added before any listener of a test, so it runs first. The comparison with button.get()
        // relies on that, because one test resets the button in a later listener.
        button->triggered.add([this](Button& pressed) {
            EXPECT_EQ(&pressed, button.get());
            ++triggers;
        });
    }

    // The touch id is fixed at 1, so successive calls describe one finger.
    void touch(TouchPhase phase, double x, double y) { stage->handleTouch(1, phase, Point{x, y}); }
};

} // namespace

TEST_F(ButtonTouches, ATapTriggersOnceWhenTheTouchEnds) {
    touch(TouchPhase::Began, 210, 210);
    EXPECT_TRUE(button->isDown());
    EXPECT_EQ(triggers, 0);
    touch(TouchPhase::Moved, 215, 212);
    touch(TouchPhase::Ended, 215, 212);
    EXPECT_EQ(triggers, 1);
    EXPECT_FALSE(button->isDown());
}

TEST_F(ButtonTouches, SlidingFarAwayReleasesAndComingBackPressesAgain) {
    touch(TouchPhase::Began, 210, 210);
    touch(TouchPhase::Moved, 349, 210); // 49 past the right edge: still held
    EXPECT_TRUE(button->isDown());
    // The right edge is at 200 + 100 = 300, so this point is 51 past it and the press is given up.
    // Ending the touch out here does not trigger.
    touch(TouchPhase::Moved, 351, 210);
    EXPECT_FALSE(button->isDown());
    touch(TouchPhase::Ended, 351, 210);
    EXPECT_EQ(triggers, 0);

    touch(TouchPhase::Began, 210, 210);
    touch(TouchPhase::Moved, 400, 400);
    // Back inside after being far outside, within the same touch: the button counts as pressed
    // again, so the Ended that follows triggers.
    touch(TouchPhase::Moved, 250, 230);
    touch(TouchPhase::Ended, 250, 230);
    EXPECT_EQ(triggers, 1);
}

TEST_F(ButtonTouches, TheDownSkinReplacesTheUpSkinWhilePressed) {
    EXPECT_EQ(button->getChildAt(0), up);
    touch(TouchPhase::Began, 210, 210);
    EXPECT_EQ(button->getChildAt(0), down);
    // The skin that is not shown is taken out of the button, not just hidden, which is why the
    // button still has one child at the end.
    EXPECT_EQ(up->parent(), nullptr);
    touch(TouchPhase::Ended, 210, 210);
    EXPECT_EQ(button->getChildAt(0), up);
    EXPECT_EQ(button->numChildren(), 1);
}

TEST_F(ButtonTouches, ADisabledButtonIgnoresTouchesAndLetsGo) {
    touch(TouchPhase::Began, 210, 210);
    button->setEnabled(false);
    EXPECT_FALSE(button->isDown());
    // Ends the touch that was held when the button was disabled; the full tap after it tests a
    // touch that starts on a disabled button.
    touch(TouchPhase::Ended, 210, 210);
    touch(TouchPhase::Began, 210, 210);
    touch(TouchPhase::Ended, 210, 210);
    EXPECT_EQ(triggers, 0);
}

TEST_F(ButtonTouches, ATouchThatBeganElsewhereDoesNotTrigger) {
    auto other = std::make_shared<Quad>(50, 50);
    stage->addChild(other);
    // The touch starts outside the button, slides onto it and ends there. The position at the end
    // would suit a tap, but the beginning does not.
    touch(TouchPhase::Began, 10, 10);
    touch(TouchPhase::Moved, 210, 210);
    touch(TouchPhase::Ended, 210, 210);
    EXPECT_EQ(triggers, 0);
}

TEST_F(ButtonTouches, AHandlerMayDropTheLastReferenceToTheButton) {
    auto window = std::make_shared<platform::Sprite>();
    stage->addChild(window);
    window->addChild(button);
    // A weak pointer watches the button without keeping it alive, so it can tell when the last
    // owner has gone.
    std::weak_ptr<Button> watch = button;
    bool ranAfter = false;
    button->triggered.add([&](Button&) {
        // After these three lines neither the tree nor the fixture owns the button. Something must
        // hold it until the remaining listeners have run, and let go by the time handleTouch
        // returns.
        window->removeChild(button.get());
        window.reset();
        button.reset();
    });
    button->triggered.add([&](Button& still) {
        ranAfter = true;
        EXPECT_EQ(still.name(), "btnok");
    });
    touch(TouchPhase::Began, 210, 210);
    touch(TouchPhase::Ended, 210, 210);
    EXPECT_TRUE(ranAfter);
    EXPECT_TRUE(watch.expired());
}

TEST_F(ButtonTouches, DisposingTheButtonInAHandlerCutsTheListenersStillToCome) {
    int later = 0;
    // Disposing differs from merely detaching: the listener after this one is cut off, while the
    // fixture's counter has already run. The second tap finds no button, so the count stays at 1.
    button->triggered.add([&](Button& pressed) { pressed.removeFromParent(true); });
    button->triggered.add([&](Button&) { ++later; });
    touch(TouchPhase::Began, 210, 210);
    touch(TouchPhase::Ended, 210, 210);
    EXPECT_EQ(triggers, 1);
    EXPECT_EQ(later, 0);
    touch(TouchPhase::Began, 210, 210);
    touch(TouchPhase::Ended, 210, 210);
    EXPECT_EQ(triggers, 1);
}

TEST(Button, WithoutADownSkinTheUpSkinStays) {
    auto stage = std::make_shared<platform::Stage>(960, 640);
    auto skin = std::make_shared<Quad>(20, 20);
    auto button = std::make_shared<Button>(skin);
    stage->addChild(button);
    int triggers = 0;
    button->triggered.add([&](Button&) { ++triggers; });
    stage->handleTouch(1, TouchPhase::Began, {5, 5});
    // With no second skin given, pressing must leave the first one in place instead of emptying
    // the button.
    EXPECT_EQ(button->getChildAt(0), skin);
    stage->handleTouch(1, TouchPhase::Ended, {5, 5});
    EXPECT_EQ(triggers, 1);
    button->dispose();
    EXPECT_EQ(button->triggered.numListeners(), 0u);
}
