/*
 * Checks which object a point on the stage hits and how touches then travel to listeners. The
 * fixture puts a window with a background and a button on a stage, and the tests compare the name
 * of the object hit. A large group first runs a hit test, then changes the tree and tests again,
 * because results kept from the first test must not outlive the change; the order of those calls
 * is what gives them their worth. The last group feeds touch phases into the stage and records
 * what listeners on the target or its ancestors hear.
 */
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/TouchEvent.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using platform::DisplayObject;
using platform::Event;
using platform::Point;
using platform::Quad;
using platform::Rect;
using platform::Sprite;
using platform::Stage;
using platform::TouchEvent;
using platform::TouchPhase;
using platform::TweenProperty;

namespace {

std::shared_ptr<Quad> quad(const std::string& name, double x, double y, double w, double h) {
    auto made = std::make_shared<Quad>(w, h);
    made->setName(name);
    made->setPosition(x, y);
    return made;
}

// Turns a null hit into "nothing", so that a miss of everything differs from "stage", which means
// the stage itself was hit.
std::string hitName(const std::shared_ptr<DisplayObject>& hit) { return hit ? hit->name() : "nothing"; }

// The window stays at the stage's origin unless a test moves it, so window and stage coordinates
// agree: the background covers x 0 to 400 and y 0 to 300, the button x 100 to 180 and y 100 to
// 140. The button is added last and therefore lies on top.
class HitTest : public testing::Test {
protected:
    std::shared_ptr<Stage> stage = std::make_shared<Stage>(960, 640);
    std::shared_ptr<Sprite> window = std::make_shared<Sprite>();
    std::shared_ptr<Quad> background = quad("bg", 0, 0, 400, 300);
    std::shared_ptr<Quad> button = quad("btnok", 100, 100, 80, 40);

    void SetUp() override {
        window->setName("window");
        stage->addChild(window);
        window->addChild(background);
        window->addChild(button);
    }

    std::string at(double x, double y) { return hitName(stage->hitTest({x, y})); }
};

} // namespace

TEST_F(HitTest, TheTopmostObjectUnderThePointIsHit) {
    EXPECT_EQ(at(120, 110), "btnok");
    EXPECT_EQ(at(10, 10), "bg");
    // 100 + 80 = 180 is the first x outside the button: the left edge counts as inside, the right
    // edge does not.
    EXPECT_EQ(at(180, 110), "bg") << "the right edge belongs to the neighbour";
    EXPECT_EQ(at(500, 500), "stage") << "empty space hits the stage itself";
}

TEST_F(HitTest, InvisibleAndUntouchableObjectsLetTouchesThrough) {
    button->setVisible(false);
    EXPECT_EQ(at(120, 110), "bg");
    button->setVisible(true);
    button->setTouchable(false);
    EXPECT_EQ(at(120, 110), "bg");
}

TEST_F(HitTest, AnUntouchableContainerTakesItsWholeSubtreeOut) {
    window->setTouchable(false);
    // The background lies under this point as well, so "stage" shows that the whole window was
    // skipped and not just the button.
    EXPECT_EQ(at(120, 110), "stage");
    window->setTouchable(true);
    window->setVisible(false);
    EXPECT_EQ(at(120, 110), "stage");
}

TEST_F(HitTest, TransparentObjectsStillTakeHits) {
    auto blank = quad("blank", 0, 0, 116, 116); // an invisible tap area over an icon
    blank->setAlpha(0);
    // Added last, so it lies above the background and would lose this hit only if alpha 0 took it
    // out of the test.
    window->addChild(blank);
    EXPECT_EQ(at(50, 50), "blank");
}

TEST_F(HitTest, TheClipRectangleLimitsHitsToItsInside) {
    window->setClipRect(Rect{0, 0, 150, 300});
    EXPECT_EQ(at(120, 110), "btnok");
    // x 160 is within both the button and the background, but past the clip's right edge at 150.
    EXPECT_EQ(at(160, 110), "stage");
}

TEST_F(HitTest, MirroredAndScaledObjectsAreHitWhereTheyAreDrawn) {
    button->setScaleX(-1); // now covers x 20 to 100
    EXPECT_EQ(at(30, 110), "btnok");
    EXPECT_EQ(at(120, 110), "bg");
    button->setScale(0); // squashed to nothing: never hit
    // (100, 100) is the button's origin, the one point that scale 0 shrinks it to, so this is
    // where a false hit would show.
    EXPECT_EQ(at(100, 100), "bg");
}

// A hit test that found nothing in a window leaves nothing behind that keeps it from finding
// what moves or grows there afterwards, however deep.
TEST_F(HitTest, WhatMovesOrGrowsAfterAMissIsHitWhereItNowIs) {
    // One change to make after a miss. The lambdas capture nothing, so they convert to plain
    // function pointers and get the objects as arguments.
    struct Case {
        const char* what;
        void (*change)(Sprite& panel, Quad& item, Sprite& window);
    };
    // The touch at (305, 405) is (-195, 405) in a panel at (500, 0). Cases that leave the panel
    // there must bring a 10 by 10 item over that point, for example at (-200, 400), where it
    // covers x -200 to -190 and y 400 to 410.
    const Case cases[] = {
        {"the item moves", [](Sprite&, Quad& item, Sprite&) { item.setPosition(-200, 400); }},
        {"the item grows by scale",
         [](Sprite&, Quad& item, Sprite&) {
             // 10 * 45 = 450, so the item covers x -200 to 250 and y 0 to 450 in the panel, around
             // (-195, 405).
             item.setPosition(-200, 0);
             item.setScale(45);
         }},
        {"the item turns half round about its origin",
         [](Sprite&, Quad& item, Sprite&) {
             item.setRotation(3.14159265358979);
             // Turned half round, the item extends left and up from its origin, so from (-190,
             // 410) it covers x -200 to -190 and y 400 to 410.
             item.setPosition(-190, 410);
         }},
        {"the item moves, then a tween's write turns it half round about its origin",
         [](Sprite&, Quad& item, Sprite&) {
             item.setPosition(-190, 410);
             // The turn is the last write and goes through setTweenValue rather than setRotation,
             // so a change made by that way must be noticed too.
             item.setTweenValue(TweenProperty::Rotation, 3.14159265358979);
         }},
        {"the item mirrors onto the point",
         [](Sprite&, Quad& item, Sprite&) {
             item.setScaleX(-1);
             item.setPosition(-190, 400);
         }},
        {"the panel moves", [](Sprite& panel, Quad&, Sprite&) { panel.setPosition(300, 400); }},
        {"a new item is added to the panel",
         [](Sprite& panel, Quad&, Sprite&) { panel.addChild(quad("item", -200, 400, 10, 10)); }},
        {"the item moves to another parent",
         [](Sprite&, Quad& item, Sprite& window) { window.addChild(item.protect()); }},
    };
    for (const Case& c : cases) {
        auto panel = std::make_shared<Sprite>();
        panel->setPosition(500, 0);
        auto item = quad("item", 0, 0, 10, 10);
        panel->addChild(item);
        // The extra group puts two containers between the stage and the item, so a change has to
        // be noticed across more than one level.
        auto group = std::make_shared<Sprite>();
        group->addChild(panel);
        stage->addChild(group);
        // This miss is the point of the setup: without it nothing could have been kept from an
        // earlier test, and the check after the change would prove little.
        ASSERT_EQ(at(305, 405), "stage") << c.what;
        c.change(*panel, *item, *window);
        // Only the case that changes the parent gets here. The window is at the stage's origin, so
        // the item's place there is the stage position itself, below the background, which ends at
        // y 300.
        if (item->parent() == window.get()) {
            item->setPosition(300, 400);
        }
        EXPECT_EQ(at(305, 405), "item") << c.what;
        group->removeFromParent();
        // In the case with a new parent the item hangs in the window and not under the group, so
        // removing the group alone would leave it on the stage.
        item->removeFromParent();
    }
}

TEST_F(HitTest, ANestedItemIsHitOnEveryEdgeItsOwnTestFinds) {
    auto panel = std::make_shared<Sprite>();
    panel->setPosition(0.1, 0.7);
    panel->setScale(3);
    // Thirds, sevenths and tenths have no exact double, so the edges carry rounding errors once
    // they are scaled and moved.
    auto item = quad("item", 1.0 / 3, 2.0 / 3, 7.0 / 3, 1.0 / 7);
    panel->addChild(item);
    stage->addChild(panel);
    const Point corners[] = {item->localToGlobal({0, 0}),
                             item->localToGlobal({7.0 / 3 - 1e-9, 1.0 / 7 - 1e-9})};
    for (const Point& corner : corners) {
        // Compares two ways to the same answer and does not demand a hit: if rounding puts the
        // corner just outside for the item's own test, the test through the stage must miss it
        // too.
        EXPECT_EQ(hitName(item->hitTest(item->globalToLocal(corner))) == "item",
                  at(corner.x, corner.y) == "item")
            << corner.x << ", " << corner.y;
    }
}

// Each step changes the item or a container above it, then touches where the item now lies and
// where it lay before: what a hit test keeps between touches (the areas below each container,
// the inverse of a turned object's matrix) follows every change, however many come between two
// touches and however deep the item lies.
TEST_F(HitTest, AfterEveryChangeTheItemIsHitWhereItIsNowAndNotWhereItWas) {
    struct Step {
        const char* what;
        void (*change)(Sprite& outer, Sprite& inner, Quad& item);
    };
    // The steps build on each other and nothing is reset between them, so their order matters:
    // "grows", for instance, starts from the half turn and the place set one step earlier.
    const Step steps[] = {
        {"the item moves", [](Sprite&, Sprite&, Quad& item) { item.setPosition(40, 30); }},
        {"the item moves twice", [](Sprite&, Sprite&, Quad& item) {
             // Two writes with no touch between them; both must count at the next test.
             item.setX(-90);
             item.setY(70);
         }},
        {"the inner container moves", [](Sprite&, Sprite& inner, Quad&) { inner.setPosition(300, 20); }},
        {"the outer container scales", [](Sprite& outer, Sprite&, Quad&) { outer.setScale(1.5); }},
        {"the item turns a quarter", [](Sprite&, Sprite&, Quad& item) { item.setRotation(1.5707963267949); }},
        {"the turned item turns further and moves", [](Sprite&, Sprite&, Quad& item) {
             item.setRotation(3.14159265358979);
             item.setPosition(120, 90);
         }},
        {"the turned item grows", [](Sprite&, Sprite&, Quad& item) { item.setScale(3); }},
        {"the inner container turns", [](Sprite&, Sprite& inner, Quad&) { inner.setRotation(-0.7); }},
        {"the inner container turns back and mirrors", [](Sprite&, Sprite& inner, Quad&) {
             inner.setRotation(0);
             inner.setScaleX(-1);
         }},
        {"the outer container turns and moves", [](Sprite& outer, Sprite&, Quad&) {
             outer.setRotation(0.4);
             outer.setPosition(600, 100);
         }},
        {"the item shrinks and goes back to its first place", [](Sprite&, Sprite&, Quad& item) {
             item.setScale(1);
             item.setRotation(0);
             item.setPosition(0, 0);
         }},
    };
    auto outer = std::make_shared<Sprite>();
    auto inner = std::make_shared<Sprite>();
    auto item = quad("item", 0, 0, 20, 10);
    outer->setPosition(400, 300);
    inner->addChild(item);
    outer->addChild(inner);
    stage->addChild(outer);
    // (10, 5) is the middle of the 20 by 10 item, so it stays well inside under every turn, mirror
    // and scale below. At the start it lies at (410, 305) on the stage.
    Point before = item->localToGlobal({10, 5});
    ASSERT_EQ(at(before.x, before.y), "item");
    for (const Step& step : steps) {
        step.change(*outer, *inner, *item);
        const Point now = item->localToGlobal({10, 5});
        EXPECT_EQ(at(now.x, now.y), "item") << step.what;
        // The old point may still be covered, so the expected answer is worked out from the item's
        // own space. After the first step (410, 305) is (-30, -25) there and outside; after the
        // item grows by 3 about its origin the old middle is about (3.3, 1.7) and still inside.
        const Point local = item->globalToLocal(before);
        const bool stillCovered = local.x >= 0 && local.x < 20 && local.y >= 0 && local.y < 10;
        EXPECT_EQ(at(before.x, before.y) == "item", stillCovered) << step.what;
        before = now;
    }
}

// A mirrored item covers the other side of its origin: moved so that only that side reaches past
// what its panel covered so far, it is hit there.
TEST_F(HitTest, AMirroredItemIsHitOnTheSideItsMirrorTurnsTo) {
    // Both place and touch are in the panel's coordinates; the panel sits at (600, 400).
    struct Case {
        const char* what;
        double scaleX;
        double scaleY;
        Point place;
        Point touch;
    };
    // At (3, 2) with scaleX -1 the 5 by 5 item covers x -2 to 3 and y 2 to 7. The touch at (-1, 5)
    // is left of everything the panel covered before, so it is found only if the mirrored side is
    // counted.
    const Case cases[] = {
        {"mirrored left to right", -1, 1, {3, 2}, {-1, 5}},
        {"mirrored top to bottom", 1, -1, {2, 3}, {4, -1}},
    };
    for (const Case& c : cases) {
        auto panel = std::make_shared<Sprite>();
        panel->setPosition(600, 400);
        // This quad fills x 0 to 20 and y 0 to 10 and contains the item's first place, so the
        // panel's area reaches below 0 only through the mirrored item.
        panel->addChild(quad("wide", 0, 0, 20, 10));
        auto item = quad("item", 15, 5, 5, 5);
        panel->addChild(item);
        stage->addChild(panel);
        ASSERT_EQ(at(616, 406), "item") << c.what;
        item->setScaleX(c.scaleX);
        item->setScaleY(c.scaleY);
        item->setPosition(c.place.x, c.place.y);
        EXPECT_EQ(at(600 + c.touch.x, 400 + c.touch.y), "item") << c.what;
        panel->removeFromParent();
    }
}

// A container tested on its own in between keeps nothing that hides a later change from the
// test through the stage.
TEST_F(HitTest, AContainerTestedOnItsOwnStillPassesLaterChangesUp) {
    auto group = std::make_shared<Sprite>();
    auto panel = std::make_shared<Sprite>();
    auto item = quad("item", 0, 0, 10, 10);
    panel->addChild(item);
    group->addChild(panel);
    stage->addChild(group);
    ASSERT_EQ(at(805, 605), "stage");
    item->setPosition(500, 500);
    // No container here has a position, so panel and stage coordinates agree. The group and the
    // stage are not asked about this first move.
    EXPECT_EQ(hitName(panel->hitTest({505, 505})), "item");
    // The second move has to reach the stage although only the panel was tested since the first
    // one.
    item->setPosition(800, 600);
    EXPECT_EQ(at(805, 605), "item");
    EXPECT_EQ(at(505, 505), "stage");
}

// A child that changed and left before the next test, or whose container went, is no part of
// that test, and wherever it lives next it is hit where it is.
TEST_F(HitTest, AChangedChildThatLeavesIsHitOnlyInItsNewHome) {
    auto panel = std::make_shared<Sprite>();
    auto item = quad("item", 0, 0, 10, 10);
    panel->addChild(item);
    stage->addChild(panel);
    ASSERT_EQ(at(705, 505), "stage");

    item->setPosition(700, 500);
    // The item leaves with a change that no hit test has seen yet; the panel must not count it at
    // (700, 500).
    panel->removeChild(item.get());
    EXPECT_EQ(at(705, 505), "stage");

    auto other = std::make_shared<Sprite>();
    other->addChild(item);
    stage->addChild(other);
    EXPECT_EQ(at(705, 505), "item");
    item->setPosition(900, 20);
    // The stage still holds the container until the next line takes it out as the last child
    // added. The item lives on through the test's own pointer, with a move made in a container
    // that is gone.
    other.reset();
    stage->removeChildAt(stage->numChildren() - 1);
    auto home = std::make_shared<Sprite>();
    stage->addChild(home);
    ASSERT_EQ(at(905, 25), "stage");
    // Added first and moved afterwards, so both the new parent and the new place have to be picked
    // up by one hit test.
    home->addChild(item);
    item->setPosition(20, 600);
    EXPECT_EQ(at(25, 605), "item");
    EXPECT_EQ(at(905, 25), "stage");

    auto doomed = quad("doomed", 0, 0, 10, 10);
    home->addChild(doomed);
    EXPECT_EQ(at(5, 5), "doomed");
    // The change comes before the removal and the last pointer goes right after it, so the next
    // test must do without the object altogether.
    doomed->setPosition(850, 50);
    home->removeChild(doomed.get());
    doomed.reset();
    EXPECT_EQ(at(855, 55), "stage");
}

TEST_F(HitTest, AStageThatTakesNoTouchesHitsNothing) {
    stage->setTouchable(false);
    // Not even the stage is returned, unlike a touch on empty space, which gives "stage".
    EXPECT_EQ(at(120, 110), "nothing");
}

namespace {

// A copy of what a listener saw in one event, so that the checks can run after all phases are
// through.
struct TouchRecord {
    std::string phase;
    std::string target;
    Point local;
    std::size_t touches;
};

std::string phaseName(TouchPhase phase) {
    switch (phase) {
    case TouchPhase::Began: return "began";
    case TouchPhase::Moved: return "moved";
    case TouchPhase::Stationary: return "stationary";
    case TouchPhase::Ended: return "ended";
    }
    return "?";
}

} // namespace

TEST_F(HitTest, TouchesReachTheirTargetInEveryPhaseWithLocalCoordinates) {
    window->setPosition(50, 20);
    std::vector<TouchRecord> records;
    // The listener sits on the window while the button is the target, so the event has to travel
    // up from the button to be heard.
    window->addEventListener(TouchEvent::TOUCH, [&](const Event& event) {
        const auto* touchEvent = TouchEvent::from(event);
        const platform::Touch* touch = touchEvent->getTouch(*window);
        records.push_back({phaseName(touch->phase), touch->target->name(), touch->location(*window),
                           touchEvent->touches.size()});
    });
    // With the window at (50, 20) this is (120, 110) in the window, which is on the button.
    stage->handleTouch(1, TouchPhase::Began, {170, 130});
    stage->handleTouch(1, TouchPhase::Moved, {600, 600}); // far outside: the target stays
    stage->handleTouch(1, TouchPhase::Ended, {601, 602});

    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].phase, "began");
    EXPECT_EQ(records[0].target, "btnok");
    EXPECT_EQ(records[0].local, (Point{120, 110}));
    EXPECT_EQ(records[1].phase, "moved");
    EXPECT_EQ(records[1].target, "btnok");
    // 600 - 50 and 600 - 20: local coordinates go on past the edges of the object they are
    // measured in.
    EXPECT_EQ(records[1].local, (Point{550, 580}));
    EXPECT_EQ(records[2].phase, "ended");
    EXPECT_TRUE(stage->activeTouches().empty());
}

TEST_F(HitTest, OtherFingersAreReportedAsStationary) {
    std::vector<std::string> phases;
    stage->addEventListener(TouchEvent::TOUCH, [&](const Event& event) {
        for (const auto& touch : TouchEvent::from(event)->touches) {
            phases.push_back(std::to_string(touch.id) + phaseName(touch.phase));
        }
        // The bar closes each event, so the expected list also shows that one report gives the
        // stage one event, even when the fingers have different targets.
        phases.push_back("|");
    });
    stage->handleTouch(1, TouchPhase::Began, {10, 10});
    stage->handleTouch(2, TouchPhase::Began, {120, 110});
    stage->handleTouch(1, TouchPhase::Moved, {12, 10});
    EXPECT_EQ(phases, (std::vector<std::string>{"1began", "|", "1stationary", "2began", "|", "1moved",
                                                "2stationary", "|"}));
}

TEST_F(HitTest, MovementIsMeasuredSinceThePreviousReport) {
    Point moved;
    button->addEventListener(TouchEvent::TOUCH, [&](const Event& event) {
        // Asking for the Moved phase gives null for the Began event, so only the real movement is
        // stored.
        if (const auto* touch = TouchEvent::from(event)->getTouch(*button, TouchPhase::Moved)) {
            moved = touch->movement(*button);
        }
    });
    button->setScale(2);
    stage->handleTouch(4, TouchPhase::Began, {110, 110});
    stage->handleTouch(4, TouchPhase::Moved, {116, 114});
    // The finger moved by (6, 4) on the stage, and the button's scale of 2 halves that in its own
    // space.
    EXPECT_EQ(moved, (Point{3, 2}));
}

TEST_F(HitTest, BrokenTouchReportsAreLoggedAndIgnored) {
    testsupport::LogCapture log;
    int events = 0;
    stage->addEventListener(TouchEvent::TOUCH, [&](const Event&) { ++events; });
    // Finger 9 never began, so neither its move nor its end has a target to go to.
    stage->handleTouch(9, TouchPhase::Moved, {1, 1});
    stage->handleTouch(9, TouchPhase::Ended, {1, 1});
    stage->handleTouch(3, TouchPhase::Began, {1, 1});
    // Finger 3 is already down, so a second beginning is refused, and so is Stationary as a report
    // of its own. With the two above that makes four warnings and one event.
    stage->handleTouch(3, TouchPhase::Began, {2, 2});
    stage->handleTouch(3, TouchPhase::Stationary, {2, 2});
    EXPECT_EQ(events, 1);
    EXPECT_EQ(log.count(platform::LogLevel::Warning), 4u);
}

TEST_F(HitTest, ATargetRemovedDuringATouchStillHearsItsEnd) {
    std::vector<std::string> phases;
    button->addEventListener(TouchEvent::TOUCH, [&](const Event& event) {
        phases.push_back(phaseName(TouchEvent::from(event)->touches.front().phase));
    });
    stage->handleTouch(1, TouchPhase::Began, {120, 110});
    std::weak_ptr<Quad> watch = button;
    window->removeChild(button.get());
    // The fixture's pointer has to go as well, or the weak pointer could not show that the touch
    // was the last to hold the button.
    button.reset();
    stage->handleTouch(1, TouchPhase::Ended, {120, 110});
    EXPECT_EQ(phases, (std::vector<std::string>{"began", "ended"}));
    EXPECT_TRUE(watch.expired()) << "the touch lets go of its target when it ends";
}
