/*
 * Sends events through a three-level tree of stage, window and item, and records who hears them. A
 * bubbling event starts at the item and climbs to the stage, with the target staying the same
 * while the current target changes at each step. The tests then stop it halfway, take the tree
 * apart while it is under way, and compare it with a plain event that carries no display
 * information.
 */
#include "platform/display/DisplayEvent.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using platform::DisplayEvent;
using platform::Event;
using platform::Sprite;

namespace {

std::shared_ptr<Sprite> named(const std::string& name) {
    auto made = std::make_shared<Sprite>();
    made->setName(name);
    return made;
}

// The smallest tree with a node between target and root. It also co-owns the nodes, so a test that
// wants one destroyed must reset the member here as well as detach it.
struct Chain {
    std::shared_ptr<platform::Stage> stage = std::make_shared<platform::Stage>(960, 640);
    std::shared_ptr<Sprite> window = named("GiftWnd");
    std::shared_ptr<Sprite> item = named("GiftItem");
    Chain() {
        stage->addChild(window);
        window->addChild(item);
    }
};

} // namespace

TEST(DisplayEvents, BubbleToTheStageWithTargetCurrentTargetAndData) {
    Chain chain;
    std::vector<std::string> heard;
    auto listen = [&](const std::shared_ptr<platform::DisplayObject>& at) {
        // The handler captures only the list, as the node it is attached to is known from
        // currentTarget.
        at->addEventListener("giftitemclick", [&heard](const Event& event) {
            const auto* display = DisplayEvent::from(event);
            // A fatal assertion returns from the handler alone; the dispatch and the rest of the
            // test carry on.
            ASSERT_NE(display, nullptr);
            heard.push_back(display->currentTarget->name() + " hears " + display->target->name() + " with " +
                            std::to_string(*event.dataAs<int>()));
        });
    };
    listen(chain.item);
    listen(chain.window);
    listen(chain.stage);
    chain.item->dispatchEventWith("giftitemclick", true, 7);
    // The order shows the climb from the item upwards. The name "stage" is not set by this test;
    // it comes with the Stage itself.
    EXPECT_EQ(heard, (std::vector<std::string>{"GiftItem hears GiftItem with 7", "GiftWnd hears GiftItem with 7",
                                               "stage hears GiftItem with 7"}));
}

TEST(DisplayEvents, NonBubblingEventsStayOnTheTarget) {
    Chain chain;
    int atWindow = 0;
    int atItem = 0;
    chain.window->addEventListener("CLICK", [&](const Event&) { ++atWindow; });
    chain.item->addEventListener("CLICK", [&](const Event&) { ++atItem; });
    chain.item->dispatchEventWith("CLICK", false);
    EXPECT_EQ(atItem, 1);
    EXPECT_EQ(atWindow, 0);
}

TEST(DisplayEvents, StopPropagationLetsTheCurrentNodeFinish) {
    Chain chain;
    std::vector<std::string> heard;
    chain.window->addEventListener("tap", [&](const Event& event) {
        heard.push_back("window 1");
        // Stops the climb, not the node: the second listener on the window still runs, and the
        // stage hears nothing.
        DisplayEvent::from(event)->stopPropagation();
    });
    chain.window->addEventListener("tap", [&](const Event&) { heard.push_back("window 2"); });
    chain.stage->addEventListener("tap", [&](const Event&) { heard.push_back("stage"); });
    chain.item->dispatchEventWith("tap", true);
    EXPECT_EQ(heard, (std::vector<std::string>{"window 1", "window 2"}));
}

TEST(DisplayEvents, ThePathIsFixedAndKeptAliveWhileListenersReshapeTheTree) {
    Chain chain;
    // Watches the window without owning it, so the final check can tell that the dispatch kept it
    // alive no longer than needed.
    std::weak_ptr<Sprite> window = chain.window;
    bool stageHeard = false;
    chain.item->addEventListener("close", [&](const Event&) {
        // The item's listener runs first, so the window loses its parent and its last outside
        // owner before its own turn comes. It is still called, because the dispatch holds the path
        // it gathered at the start.
        chain.stage->removeChild(chain.window.get());
        chain.window.reset(); // the last owner lets go mid-dispatch
    });
    auto windowHeard = std::make_shared<int>(0);
    // The pointer from lock() lasts for this statement and adds no lasting owner. The counter is
    // shared with the handler, so it can be read after the window is gone.
    window.lock()->addEventListener("close", [windowHeard](const Event&) { ++*windowHeard; });
    chain.stage->addEventListener("close", [&](const Event&) { stageHeard = true; });
    chain.item->dispatchEventWith("close", true);
    EXPECT_EQ(*windowHeard, 1);
    EXPECT_TRUE(stageHeard) << "the way up was fixed before the listeners ran";
    EXPECT_TRUE(window.expired());
}

TEST(DisplayEvents, PlainEventsOnADisplayObjectAreNotDisplayEvents) {
    auto sprite = named("s");
    // Starts as true, so the test fails if the listener is not called at all.
    bool sawDisplayEvent = true;
    sprite->addEventListener("x", [&](const Event& event) { sawDisplayEvent = DisplayEvent::from(event) != nullptr; });
    // dispatch sends a bare event, whereas dispatchEventWith adds the target and current target;
    // DisplayEvent::from gives null for the first kind.
    sprite->dispatch("x");
    EXPECT_FALSE(sawDisplayEvent);
}

TEST(DisplayEvents, AnUnownedRootStillDispatches) {
    // A dispatch that keeps its path alive through shared pointers gets none for this node, yet
    // the node must still be called.
    platform::Stage stage(100, 100); // on the stack: no shared_ptr owns it
    auto child = named("child");
    stage.addChild(child);
    std::string target;
    stage.addEventListener("e", [&](const Event& event) { target = DisplayEvent::from(event)->target->name(); });
    child->dispatchEventWith("e", true);
    EXPECT_EQ(target, "child");
}
