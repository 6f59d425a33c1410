/*
 * Checks how display objects are added, moved and removed, and what the stage announces about it.
 * An ordinary add or remove beneath the stage is announced and also raises a bubbling event, while
 * the quick variants change the tree quietly. The stage tells of an object's arrival once and of
 * its departure once, so what is announced depends on the object's history as well as on the call.
 * The tests record these announcements in order, then cover refused adds, clamped indexes, and
 * handlers or destructors that change the tree in the middle of an operation.
 */
#include "platform/display/DisplayEvent.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using platform::DisplayEvent;
using platform::DisplayObject;
using platform::Event;
using platform::Sprite;
using platform::Stage;

namespace {

std::shared_ptr<Sprite> sprite(const std::string& name) {
    auto made = std::make_shared<Sprite>();
    made->setName(name);
    return made;
}

// Lists the names from index 0 upwards, so a test can compare the child order in one expression.
std::vector<std::string> namesOf(const platform::DisplayObjectContainer& container) {
    std::vector<std::string> names;
    for (const auto& child : container.children()) {
        names.push_back(child->name());
    }
    return names;
}

// Records what the stage announces and what bubbles up to a listener, in order.
class Announcements {
public:
    // Records from its construction on, so what SetUp attached earlier does not show up. The
    // listeners hold this object's address, so it has to stay where it was built.
    explicit Announcements(Stage& stage) {
        stage.addedBeneath.add([this](std::shared_ptr<DisplayObject> object) { log.push_back("+" + object->name()); });
        stage.removedFromBeneath.add(
            [this](std::shared_ptr<DisplayObject> object) { log.push_back("-" + object->name()); });
    }
    std::vector<std::string> log;
};

class DisplayTree : public testing::Test {
protected:
    std::shared_ptr<Stage> stage = std::make_shared<Stage>(960, 640);
    std::shared_ptr<Sprite> root = sprite("GameRoot");
    std::shared_ptr<Sprite> layer = sprite("UI_LAYER");

    void SetUp() override {
        stage->addChild(root);
        // Only the root is added in the ordinary way; the layer hangs beneath the stage without
        // having been announced.
        root->addQuiackChild(layer);
    }
};

} // namespace

TEST_F(DisplayTree, OrdinaryAddAndRemoveBeneathTheStageAreAnnounced) {
    Announcements heard(*stage);
    auto window = sprite("GuildWnd");
    layer->addChild(window);
    layer->removeChild(window.get());
    EXPECT_EQ(heard.log, (std::vector<std::string>{"+GuildWnd", "-GuildWnd"}));
    EXPECT_EQ(window->parent(), nullptr);
}

TEST_F(DisplayTree, AMoveBetweenParentsIsRemovedThenAdded) {
    Announcements heard(*stage);
    auto other = sprite("MASK_LAYER");
    // Added quietly so that the new layer leaves no entry among those of the window.
    root->addQuiackChild(other);
    auto window = sprite("WaitWnd");
    layer->addChild(window);
    // One call makes two entries: the window first leaves its old parent, then arrives at the new
    // one.
    other->addChild(window);
    EXPECT_EQ(heard.log, (std::vector<std::string>{"+WaitWnd", "-WaitWnd", "+WaitWnd"}));
    EXPECT_EQ(window->parent(), other.get());
    EXPECT_EQ(layer->numChildren(), 0);
}

TEST_F(DisplayTree, QuickAddMovesWithoutAnyNotification) {
    Announcements heard(*stage);
    int bubbled = 0;
    // Listening on the root catches the events that bubble up from the layer and from modal, so
    // quiet moves can be told apart from ordinary ones.
    root->addEventListener(DisplayEvent::ADDED, [&](const Event&) { ++bubbled; });
    root->addEventListener(DisplayEvent::REMOVED, [&](const Event&) { ++bubbled; });
    auto modal = sprite("modal");
    root->addQuiackChild(modal);
    auto window = sprite("MessageBox");
    layer->addChild(window);   // announced
    modal->addQuiackChild(window);  // moved: still announced, nothing new
    layer->addQuiackChildAt(window, 0);
    auto fresh = sprite("ViewGiftWnd");
    layer->addQuiackChild(fresh);   // never announced
    layer->removeChild(fresh.get()); // and so never withdrawn
    EXPECT_EQ(heard.log, std::vector<std::string>{"+MessageBox"});
    // One ADDED when MessageBox joins the layer and one REMOVED when ViewGiftWnd leaves make 2.
    // The stage does not announce that last removal, since it had not announced the arrival, but
    // the event is raised all the same.
    EXPECT_EQ(bubbled, 2) << "the ordinary add of MessageBox and remove of ViewGiftWnd still bubble";
    EXPECT_EQ(window->parent(), layer.get());
}

TEST_F(DisplayTree, QuickAddLeavesVisibilityAndTouchabilityAlone) {
    auto hidden = sprite("hidden");
    hidden->setVisible(false);
    hidden->setTouchable(false);
    // The flags are set before the add, so this shows that attaching leaves them as they were.
    layer->addQuiackChild(hidden);
    EXPECT_FALSE(hidden->visible());
    EXPECT_FALSE(hidden->touchable());
}

TEST_F(DisplayTree, OnlyTheAttachedObjectIsAnnouncedNotWhatItHolds) {
    Announcements heard(*stage);
    auto window = sprite("FormationWnd");
    auto tab = sprite("TabEmbattle");
    window->addChild(tab); // not beneath the stage yet: nobody hears it
    layer->addChild(window);
    auto later = sprite("TabSupport");
    window->addChild(later); // the window hangs beneath the stage now
    layer->removeChild(window.get());
    // TabEmbattle came in with its window and gets no entry, TabSupport was added to a window
    // already beneath the stage and gets one. When the window leaves, neither tab is withdrawn by
    // name.
    EXPECT_EQ(heard.log, (std::vector<std::string>{"+FormationWnd", "+TabSupport", "-FormationWnd"}));
}

TEST_F(DisplayTree, ReaddingToTheSameParentOnlyMovesTheChild) {
    Announcements heard(*stage);
    auto a = sprite("a");
    auto b = sprite("b");
    auto c = sprite("c");
    layer->addChild(a);
    layer->addChild(b);
    layer->addChild(c);
    // Adding a present child again sends it to the end: a, b, c becomes b, c, a.
    layer->addChild(a);
    EXPECT_EQ(namesOf(*layer), (std::vector<std::string>{"b", "c", "a"}));
    // Moving a to 0 gives a, b, c, and moving c to 1 then gives a, c, b. The index is where the
    // child stands afterwards.
    layer->addChildAt(a, 0);
    layer->addQuiackChildAt(c, 1);
    EXPECT_EQ(namesOf(*layer), (std::vector<std::string>{"a", "c", "b"}));
    // One arrival for each child: changes of order within a parent are not announced, whichever
    // add made them.
    EXPECT_EQ(heard.log, (std::vector<std::string>{"+a", "+b", "+c"}));
}

TEST_F(DisplayTree, AddingANodeToItselfOrItsDescendantIsLoggedWithBothNamesAndIgnored) {
    testsupport::LogCapture log;
    auto window = sprite("ShopWnd");
    auto panel = sprite("panel");
    layer->addChild(window);
    window->addChild(panel);
    // Three ways to form a loop: a node into itself, a parent into its child, and a grandparent
    // two levels up. The quick add has to refuse just as the others do, since a loop would leave
    // any walk up the parents without an end.
    window->addChild(window);
    panel->addQuiackChild(window);
    panel->addChildAt(layer, 0);
    EXPECT_EQ(window->parent(), layer.get());
    EXPECT_EQ(layer->parent(), root.get());
    EXPECT_EQ(panel->numChildren(), 0);
    EXPECT_EQ(log.count(platform::LogLevel::Error), 3u);
    EXPECT_TRUE(log.contains(platform::LogLevel::Error, "\"ShopWnd\""));
    EXPECT_TRUE(log.contains(platform::LogLevel::Error, "\"panel\""));
    EXPECT_TRUE(log.contains(platform::LogLevel::Error, "\"UI_LAYER\""));
}

TEST_F(DisplayTree, TheStageAndMissingChildrenAreRefused) {
    testsupport::LogCapture log;
    layer->addChild(stage);
    layer->addChild(nullptr);
    layer->addQuiackChild(nullptr);
    EXPECT_EQ(layer->numChildren(), 0);
    EXPECT_EQ(stage->parent(), nullptr);
    // Each of the three refused adds leaves one line, and this counts lines of every level.
    EXPECT_EQ(log.lines().size(), 3u);
}

TEST_F(DisplayTree, IndexesOutsideTheListAreClampedWithAWarning) {
    testsupport::LogCapture log;
    layer->addChild(sprite("b"));
    // One child is present, so 7 is cut to 1, the end of the list, and the -3 below becomes 0.
    layer->addChildAt(sprite("top"), 7);
    layer->addQuiackChildAt(sprite("bottom"), -3);
    layer->addQuiackChildAt(sprite("end"), 3); // equal to the size: allowed
    EXPECT_EQ(namesOf(*layer), (std::vector<std::string>{"bottom", "b", "top", "end"}));
    // Reading is not clamped: an index outside the list gives null. It does warn, which makes the
    // third warning after the two adds.
    EXPECT_EQ(layer->getChildAt(9), nullptr);
    EXPECT_EQ(log.count(platform::LogLevel::Warning), 3u);
}

TEST_F(DisplayTree, ChildByNameAndIndexes) {
    auto txt = sprite("txtname");
    layer->addChild(sprite("btnclose"));
    layer->addChild(txt);
    layer->addChild(sprite("txtname"));
    // Two children carry this name, and the one nearer the front is returned.
    EXPECT_EQ(layer->getChildByName("txtname"), txt);
    EXPECT_EQ(layer->getChildByName("missing"), nullptr);
    EXPECT_EQ(layer->getChildIndex(txt.get()), 1);
    // The root is the layer's parent and not a child, so the index is -1.
    EXPECT_EQ(layer->getChildIndex(root.get()), -1);
    layer->setChildIndex(txt.get(), 0);
    EXPECT_EQ(layer->getChildAt(0), txt);
    // The text sits two levels below the root, so contains looks through the whole subtree and not
    // just the direct children.
    EXPECT_TRUE(root->contains(txt.get()));
    EXPECT_TRUE(txt->isInside(*stage));
    EXPECT_FALSE(txt->isInside(*sprite("elsewhere")));
    EXPECT_EQ(txt->stage(), stage.get());
}

TEST_F(DisplayTree, RemovingAChildOfAnotherParentDoesNothing) {
    Announcements heard(*stage);
    auto window = sprite("CityWnd");
    root->addChild(window);
    // The window belongs to the root, so asking the layer to remove it must leave it attached and
    // unannounced. A null child is ignored in the same way.
    layer->removeChild(window.get());
    layer->removeChild(nullptr);
    EXPECT_EQ(window->parent(), root.get());
    EXPECT_EQ(heard.log, std::vector<std::string>{"+CityWnd"});
}

TEST_F(DisplayTree, RemoveWithDisposeReleasesTheChild) {
    auto window = sprite("MailWnd");
    int heard = 0;
    window->addEventListener("mail", [&](const Event&) { ++heard; });
    layer->addChild(window);
    window->removeFromParent(true);
    // The test still owns the window, so dispatching on it is valid; the listener is silent
    // because disposing dropped it.
    window->dispatchEventWith("mail");
    EXPECT_EQ(heard, 0);
    EXPECT_EQ(window->parent(), nullptr);
}

TEST_F(DisplayTree, RemoveChildrenTakesEveryChildWithNotifications) {
    Announcements heard(*stage);
    layer->addChild(sprite("a"));
    layer->addQuiackChild(sprite("b"));
    layer->addChild(sprite("c"));
    heard.log.clear();
    layer->removeChildren();
    EXPECT_EQ(layer->numChildren(), 0);
    // The child b was added quietly and therefore leaves without an entry, although it is removed
    // like the other two.
    EXPECT_EQ(heard.log, (std::vector<std::string>{"-a", "-c"}));
}

TEST_F(DisplayTree, RemovalFromInsideItsOwnNotificationIsAnnouncedOnce) {
    Announcements heard(*stage);
    auto window = sprite("TipsWnd");
    layer->addChild(window);
    int removedEvents = 0;
    window->addEventListener(DisplayEvent::REMOVED, [&](const Event&) {
        ++removedEvents;
        // Runs while the outer removal is still notifying. This inner call must not raise the
        // event again, or the handler would keep calling itself.
        window->removeFromParent();
    });
    layer->removeChild(window.get());
    EXPECT_EQ(removedEvents, 1);
    EXPECT_EQ(heard.log, (std::vector<std::string>{"+TipsWnd", "-TipsWnd"}));
    EXPECT_EQ(window->parent(), nullptr);
}

TEST_F(DisplayTree, AChildReattachedByAHandlerIsLeftWhereTheHandlerPutIt) {
    testsupport::LogCapture log;
    Announcements heard(*stage);
    auto window = sprite("ArenaWnd");
    auto other = sprite("SCENE_LAYER");
    root->addQuiackChild(other);
    layer->addChild(window);
    // While leaving, the window is put back; the remove must neither undo that nor dispose it.
    window->addEventListenerOnce(DisplayEvent::REMOVED, [&](const Event&) { other->addQuiackChild(window); });
    auto third = sprite("MASK_LAYER");
    root->addQuiackChild(third);
    // The ordinary add first takes the window out of the layer, which runs the handler above. When
    // it returns, the window already has a new parent, so the add gives up with a warning and no
    // second arrival is announced.
    third->addChild(window);
    EXPECT_EQ(window->parent(), other.get());
    EXPECT_EQ(heard.log, (std::vector<std::string>{"+ArenaWnd", "-ArenaWnd"}));
    EXPECT_TRUE(log.contains(platform::LogLevel::Warning, "ArenaWnd"));
}

TEST_F(DisplayTree, AnObjectAnnouncedAgainOnlyAfterItsDeparture) {
    Announcements heard(*stage);
    auto window = sprite("FightWnd");
    layer->addChild(window);
    auto offStage = sprite("offstage");
    offStage->addQuiackChild(window); // quietly out from beneath the stage: still bound
    layer->addChild(window);          // so coming back is not a second arrival
    layer->removeChild(window.get());
    layer->addChild(window);
    // The first departure comes from the ordinary remove, not from the quiet move. After it the
    // window counts as gone, and the last add announces it anew.
    EXPECT_EQ(heard.log, (std::vector<std::string>{"+FightWnd", "-FightWnd", "+FightWnd"}));
}

TEST_F(DisplayTree, ChildrenOutlivingTheirParentForgetIt) {
    auto child = sprite("survivor");
    {
        auto parent = sprite("short-lived");
        // The parent dies at the end of this block while the child lives on through the outer
        // pointer.
        parent->addChild(child);
    }
    // parent() is a plain pointer, so the dying parent has to clear it; otherwise the next add
    // would try to detach the child from an object that no longer exists.
    EXPECT_EQ(child->parent(), nullptr);
    layer->addChild(child);
    EXPECT_EQ(child->parent(), layer.get());
}
